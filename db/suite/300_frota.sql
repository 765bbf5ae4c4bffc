-- The fleet and the stock of fuel and lubricants, as the suite's purchasing module keeps them: the
-- assets and the vehicles they are, the products, the cost centres, and the requisitions that
-- move the stock in and out.

-- An asset of an entity, booked on an account of the court's chart (conpla_tce.balco).
CREATE TABLE pt_cadpat (
    codigo_pat      INTEGER NOT NULL PRIMARY KEY,
    empresa_pat     INTEGER,
    codigo_cpl_pat  VARCHAR(30),
    descricao_pat   VARCHAR(100)
);

CREATE TABLE veiculo_tipo (
    codigo_tip     INTEGER NOT NULL PRIMARY KEY,
    descricao_tip  VARCHAR(60)
);

CREATE TABLE veiculo (
    sequencia        INTEGER NOT NULL PRIMARY KEY,
    modelo           VARCHAR(100),
    ano              SMALLINT,
    placa            VARCHAR(8),
    chassi           VARCHAR(30),
    vinculo          VARCHAR(20),          -- 'PRÓPRIO', 'LOCADO', 'CEDIDO', 'OUTROS VINCULOS'
    horimetro        CHAR(1),              -- 'S': its use is measured in hours, not kilometres
    kminicial        INTEGER,              -- odometer when it joined the fleet
    kmatual          INTEGER,              -- odometer as last registered
    codigo_bem_par   INTEGER,              -- the asset (pt_cadpat)
    codigo_tipo_vei  INTEGER               -- veiculo_tipo
);
CREATE INDEX idx_veiculo_placa ON veiculo (placa);

-- Products of the stock. Fuels and lubricants are of kind 'C' and 'L'; a fuel's tipocomb is 'G'
-- petrol, 'D' diesel or 'A' ethanol.
CREATE TABLE cadest (
    cadpro    VARCHAR(20) NOT NULL PRIMARY KEY,   -- "999.999.999"
    disc1     VARCHAR(100),
    tipopro   CHAR(1),
    tipocomb  CHAR(1)
);

-- A cost centre of an entity, within a budget unit (poder, orgao and unidade of tabunidade); one
-- that carries a plate gathers the costs of that vehicle.
CREATE TABLE centrocusto (
    codccusto  INTEGER NOT NULL PRIMARY KEY,
    empresa    INTEGER NOT NULL,
    descr      VARCHAR(100),
    poder      VARCHAR(2),
    orgao      VARCHAR(2),
    unidade    VARCHAR(3),
    placa      VARCHAR(8)
);
CREATE INDEX idx_centrocusto_empresa ON centrocusto (empresa);

-- A requisition moves its items into the stock (entr 'S': a purchase), out of it (said 'S': a
-- consumption), or both at once (bought and used on the spot).
CREATE TABLE requi (
    id_requi  INTEGER NOT NULL PRIMARY KEY,
    dtpag     DATE,
    entr      CHAR(1),
    said      CHAR(1)
);
CREATE INDEX idx_requi_dtpag ON requi (dtpag);

-- An item of a requisition: the product and its quantity, for an entity and a cost centre, and,
-- when it fuels a vehicle, the plate and the odometer (or hour meter) at the time.
CREATE TABLE icadreq (
    id_requi   INTEGER NOT NULL,
    item       INTEGER NOT NULL,
    cadpro     VARCHAR(20),
    quan2      NUMERIC(15,3),
    empresa    INTEGER,
    codccusto  INTEGER,
    placa      VARCHAR(8),
    km         INTEGER,
    PRIMARY KEY (id_requi, item)
);
CREATE INDEX idx_icadreq_placa ON icadreq (placa);
CREATE INDEX idx_icadreq_empresa ON icadreq (empresa);

-- The stock of each product of an entity over a period: before its first day, what came in and
-- went out within it, and at its end. Products that nothing moved up to the period's end are
-- left out. The mask of the product codes is accepted for the suite's callers and not used.
SET TERM ^ ;
CREATE PROCEDURE balancete_compras (
    empresa       INTEGER,
    data_inicial  DATE,
    data_final    DATE,
    mascara       VARCHAR(20)
) RETURNS (
    produto         VARCHAR(20),
    saldo_anterior  NUMERIC(15,3),
    entrada         NUMERIC(15,3),
    saida           NUMERIC(15,3),
    saldo_atual     NUMERIC(15,3)
)
AS
BEGIN
    FOR SELECT i.cadpro,
               sum(CASE WHEN r.dtpag < :data_inicial
                        THEN (CASE WHEN r.entr = 'S' THEN i.quan2 ELSE 0 END)
                           - (CASE WHEN r.said = 'S' THEN i.quan2 ELSE 0 END)
                        ELSE 0 END),
               sum(CASE WHEN r.dtpag >= :data_inicial AND r.entr = 'S' THEN i.quan2 ELSE 0 END),
               sum(CASE WHEN r.dtpag >= :data_inicial AND r.said = 'S' THEN i.quan2 ELSE 0 END)
          FROM icadreq i
          JOIN requi r ON r.id_requi = i.id_requi
         WHERE i.empresa = :empresa AND r.dtpag <= :data_final
         GROUP BY i.cadpro
          INTO :produto, :saldo_anterior, :entrada, :saida
    DO
    BEGIN
        saldo_atual = saldo_anterior + entrada - saida;
        SUSPEND;
    END
END^
SET TERM ; ^
