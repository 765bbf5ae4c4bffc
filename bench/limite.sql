-- The floor of a monthly run: each movement table's rows of the month read once, through the
-- index of its date, with the lookups the files need and every column fetched. No run of the
-- month can do less than this; `bench/run` times it beside the run (bench_baseline --limite).
-- Values are bound by name: :entidade, :inicioMes and :fimMes (the month), :inicioExercicio.
-- Statements end with a ";" at the end of a line.

-- The journal kept for the court, with its accounts.
select c.*, p.*
  from condia_tce c
  join tabempresa e on e.empresa = c.ug
  join conpla_tce p on p.balco = c.balco
 where c.ug = :entidade and c.datae between :inicioMes and :fimMes;

-- Commitments and their annulments, with their line, unit and creditor.
select p.*, d.*, u.*, f.*
  from despes p
  join desdis d on d.ficha = p.ficha
  left join tabunidade u on u.codlo = d.codlo
  left join desfor f on f.codif = p.codif
 where p.datae between :inicioMes and :fimMes and d.empresa = :entidade;

-- Liquidations and their annulments, with their commitment and line.
select x.*, p.*, d.*
  from dessub x
  join despes p on p.pkemp = x.pkemp
  join desdis d on d.ficha = p.ficha
 where x.datae between :inicioMes and :fimMes and d.empresa = :entidade;

-- Payment lines, with their order, commitment and bank sub-account.
select r.*, o.*, p.*, dd.*
  from rateio_pagamento r
  join ordpag o on o.ordpg = r.ordpg
  left join despes p on p.pkemp = r.pkemp
  left join descon_detalhe dd on dd.conta = r.conta and dd.contad = r.contad
 where r.dtlan between :inicioMes and :fimMes and r.empresa = :entidade;

-- Revenue postings, with their line and item.
select p.*, rd.*, t.*
  from receit p
  join recdis rd on rd.ficha = p.ficha
  join rectab t on t.codre = rd.codre
 where p.dtlan between :inicioMes and :fimMes and rd.empresa = :entidade;

-- Bank movements from the start of the exercise to the end of the month (the balances need the
-- months before), with their sub-account and account.
select o.*, dd.*, c.*
  from ordcai o
  join descon_detalhe dd on dd.conta = o.conta and dd.contad = o.contad
  join descon c on c.conta = o.conta
 where o.dtlan between :inicioExercicio and :fimMes;
