/*
 * Loads a query's whole result into column-wise storage and reads it back through Campo and Linha
 * views. abrir maps each field's type to a Tipo, then stores every row column by column. It keeps
 * null bits in blocks of 64 rows, integers in 32-bit form until one overflows, and texts
 * deduplicated into one buffer of spans. After loading, indexarNomes builds the table that coluna
 * uses to find names regardless of letter case. filtrar builds, once per list of key columns, a
 * hash from row keys to row numbers, and then points the view at the rows that match the given
 * values.
 */
#include "conjunto_dados.h"

#include "consulta.h"
#include "erros.h"
#include "formato.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// The shared empty list that the view points at when a filter matches no row, so a filtered set
// always has a list to read.
const std::vector<int> nenhumaLinha;

// A character of a name (UTF-16, Latin-1 or UTF-8 byte) as a code unit, ASCII capitals made small.
template <typename Caractere> char16_t minuscula(Caractere caractere)
{
    // Latin-1 and UTF-8 bytes go through unsigned char so that bytes of 0x80 and above stay above
    // ASCII instead of turning negative; only A to Z are changed.
    char16_t c;
    if constexpr (std::is_same_v<Caractere, QChar>)
        c = caractere.unicode();
    else
        c = static_cast<unsigned char>(caractere);
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// The hash of a column name, letter case aside; nothing for a name that is not ASCII, which is
// then looked for one column after the other.
std::optional<std::size_t> hashNome(QAnyStringView nome)
{
    // Each code unit, made small, is xor-ed in and then multiplied. The first unit of 0x80 or
    // above stops the walk and rules out a hash, so the same ASCII name hashes alike whether it is
    // given as UTF-8, Latin-1 or UTF-16.
    std::size_t h = 1469598103934665603ull;
    bool ascii = true;
    nome.visit([&](auto texto) {
        for (auto caractere : texto) {
            const char16_t c = minuscula(caractere);
            if (c >= 0x80) {
                ascii = false;
                return;
            }
            h = (h ^ c) * 1099511628211ull;
        }
    });
    if (!ascii)
        return std::nullopt;
    return h;
}

// Two ASCII names alike, letter case aside (the names the hash table holds are ASCII).
bool mesmoNomeAscii(QStringView coluna, QAnyStringView nome)
{
    return nome.visit([&](auto texto) {
        // coluna calls this only for names that have a hash, so both sides are ASCII and a size in
        // bytes equals a size in characters.
        if (texto.size() != coluna.size())
            return false;
        qsizetype i = 0;
        for (auto caractere : texto)
            if (minuscula(caractere) != minuscula(coluna[i++]))
                return false;
        return true;
    });
}

QDate deJuliano(qint64 j)
{
    return QDate::fromJulianDay(j);
}

} // namespace

// ---- Campo ---------------------------------------------------------------------------------

bool Campo::isNull() const
{
    return m_cds->m_colunas[m_coluna].nulo(m_linha);
}

QString Campo::texto() const
{
    const auto& c = m_cds->m_colunas[m_coluna];
    // A null cell reads as an empty string whatever the column's type.
    if (c.nulo(m_linha))
        return {};
    switch (c.tipo) {
    case ConjuntoDados::Tipo::Texto: return c.vista(m_linha).toString();
    case ConjuntoDados::Tipo::Inteiro: return QString::number(c.inteiro(m_linha));
    // The stored integer is the mantissa with c.casas places: 12345 with 2 places stands for
    // 123.45.
    case ConjuntoDados::Tipo::Decimal: return Decimal{c.inteiro(m_linha), c.casas}.texto();
    case ConjuntoDados::Tipo::Real: return Formato::real(c.real(m_linha));
    // Dates are stored as Julian day numbers, times as milliseconds since midnight, and date-times
    // as milliseconds since the epoch read in UTC.
    case ConjuntoDados::Tipo::Data: return Formato::data(deJuliano(c.inteiro(m_linha)));
    case ConjuntoDados::Tipo::Hora: return Formato::hora(QTime::fromMSecsSinceStartOfDay(int(c.inteiro(m_linha))));
    case ConjuntoDados::Tipo::DataHora:
        return Formato::dataHora(QDateTime::fromMSecsSinceEpoch(c.inteiro(m_linha), Qt::UTC));
    }
    return {};
}

std::optional<QStringView> Campo::vista() const
{
    // Gives nothing for a column that is not text and an empty view for a null text. Otherwise it
    // gives a view into the column's buffer, which lives until fechar or the next abrir.
    const auto& c = m_cds->m_colunas[m_coluna];
    if (c.tipo != ConjuntoDados::Tipo::Texto)
        return std::nullopt;
    if (c.nulo(m_linha))
        return QStringView();
    return c.vista(m_linha);
}

qint64 Campo::inteiro() const
{
    const auto& c = m_cds->m_colunas[m_coluna];
    // A null cell gives 0. A decimal is rounded to no places, and text is trimmed and parsed,
    // giving 0 when it is not a number.
    if (c.nulo(m_linha))
        return 0;
    switch (c.tipo) {
    case ConjuntoDados::Tipo::Inteiro: return c.inteiro(m_linha);
    case ConjuntoDados::Tipo::Decimal: return Decimal{c.inteiro(m_linha), c.casas}.arredondado(0).mantissa;
    case ConjuntoDados::Tipo::Real: return qRound64(c.real(m_linha));
    case ConjuntoDados::Tipo::Texto: return texto().trimmed().toLongLong();
    default: return 0;
    }
}

Decimal Campo::decimal() const
{
    const auto& c = m_cds->m_colunas[m_coluna];
    // A Real is turned into a Decimal with 4 places. Date and time columns throw ErroConversao.
    if (c.nulo(m_linha))
        return {};
    switch (c.tipo) {
    case ConjuntoDados::Tipo::Inteiro: return {c.inteiro(m_linha), 0};
    case ConjuntoDados::Tipo::Decimal: return {c.inteiro(m_linha), c.casas};
    case ConjuntoDados::Tipo::Real: return Decimal::deDouble(c.real(m_linha), 4);
    case ConjuntoDados::Tipo::Texto: return Formato::lerNumero(texto());
    default: throw ErroConversao(QStringLiteral("'%1' não é um número válido").arg(texto()));
    }
}

double Campo::real() const
{
    const auto& c = m_cds->m_colunas[m_coluna];
    // Only a Real column is read directly; every other type goes through decimal(), so a date
    // column throws here too.
    if (c.tipo == ConjuntoDados::Tipo::Real)
        return c.nulo(m_linha) ? 0.0 : c.real(m_linha);
    return decimal().paraDouble();
}

QDate Campo::data() const
{
    const auto& c = m_cds->m_colunas[m_coluna];
    // A DataHora gives the date of its stored wall-clock time. Text is parsed by Formato::lerData,
    // and numeric and time columns throw.
    if (c.nulo(m_linha))
        return {};
    switch (c.tipo) {
    case ConjuntoDados::Tipo::Data: return deJuliano(c.inteiro(m_linha));
    case ConjuntoDados::Tipo::DataHora: return QDateTime::fromMSecsSinceEpoch(c.inteiro(m_linha), Qt::UTC).date();
    case ConjuntoDados::Tipo::Texto: return Formato::lerData(texto());
    default: throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(texto()));
    }
}

QVariant Campo::variante() const
{
    const auto& c = m_cds->m_colunas[m_coluna];
    if (c.nulo(m_linha))
        return {};
    switch (c.tipo) {
    case ConjuntoDados::Tipo::Texto: return texto();
    case ConjuntoDados::Tipo::Inteiro: return c.inteiro(m_linha);
    // Exact decimals travel as text with a "." mark, the form the driver reads back exactly.
    case ConjuntoDados::Tipo::Decimal: return Decimal{c.inteiro(m_linha), c.casas}.texto().replace(u',', u'.');
    case ConjuntoDados::Tipo::Real: return c.real(m_linha);
    case ConjuntoDados::Tipo::Data: return deJuliano(c.inteiro(m_linha));
    case ConjuntoDados::Tipo::Hora: return QTime::fromMSecsSinceStartOfDay(int(c.inteiro(m_linha)));
    case ConjuntoDados::Tipo::DataHora: return QDateTime::fromMSecsSinceEpoch(c.inteiro(m_linha), Qt::UTC);
    }
    return {};
}

Campo Linha::operator[](QAnyStringView nome) const
{
    // An unknown name throws ErroCampo from coluna.
    return Campo(m_cds, m_cds->coluna(nome), m_linha);
}

// ---- ConjuntoDados -------------------------------------------------------------------------

void ConjuntoDados::abrir(const QSqlDatabase& db, const QString& sql, const QVariantMap& parametros,
                          const std::function<bool()>& aCada)
{
    // Named parameters are rewritten into positional form before the query runs.
    const ComandoPosicional c = comandoPosicional(sql, parametros);
    abrir(db, c.sql, c.valores, aCada);
}

namespace {

// The driver attaches in UTF-8 but reads the columns' names as Latin-1, so "Descrição" arrives as
// "DescriÃ§Ã£o". A name that is such a reading of UTF-8 is read again as what it is.
QString nomeDaColuna(const QString& lido)
{
    // A character above 0xFF shows the name was not read as Latin-1, so it is kept. Otherwise its
    // bytes are decoded as UTF-8, and a name that is not valid UTF-8 stays as it was read.
    for (QChar c : lido)
        if (c.unicode() > 0xFF)
            return lido;
    const QByteArray bytes = lido.toLatin1();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString nome = utf8.decode(bytes);
    return utf8.hasError() ? lido : nome;
}

} // namespace

void ConjuntoDados::abrir(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros,
                          const std::function<bool()>& aCada)
{
    // The previous rows, name table, indexes and filter are dropped first, so nothing still refers
    // to the old data.
    fechar();
    QSqlQuery q = executar(db, sql, parametros);
    const QSqlRecord rec = q.record();
    m_colunas.resize(rec.count());
    for (int i = 0; i < rec.count(); ++i) {
        Coluna& c = m_colunas[i];
        const QSqlField f = rec.field(i);
        c.nome = nomeDaColuna(f.name());
        switch (f.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::ULongLong: c.tipo = Tipo::Inteiro; break;
        case QMetaType::Double:
        case QMetaType::Float:
            // NUMERIC and DECIMAL columns report their scale; the driver then gives exact text.
            c.tipo = f.precision() > 0 ? Tipo::Decimal : Tipo::Real;
            // casas matters only for Decimal columns, where it gives every stored mantissa the
            // same scale.
            c.casas = f.precision();
            break;
        case QMetaType::QDate: c.tipo = Tipo::Data; break;
        case QMetaType::QTime: c.tipo = Tipo::Hora; break;
        case QMetaType::QDateTime: c.tipo = Tipo::DataHora; break;
        default: c.tipo = Tipo::Texto; break;
        }
        if (c.tipo == Tipo::Texto) {
            // The driver attaches in UTF-8 and pads a CHAR(n) value to the n × 4 bytes such a
            // column may take; the value itself is its first n characters.
            constexpr int kSqlText = 452;
            if ((f.typeID() & ~1) == kSqlText && f.length() > 0) // the low bit says "nullable"
                c.largura = f.length() / 4;
        }
    }

    int lidas = 0;
    while (q.next()) {
        // Rows are grouped in blocks of 64. At the first row of each block, every column gets a
        // fresh 64-bit null mask, and antes records how many non-null values were stored before
        // the block. Row 70, for instance, is bit 6 of the second mask.
        const bool novoBloco = (lidas & 63) == 0;
        const quint64 bit = quint64(1) << (lidas & 63);
        for (int i = 0; i < static_cast<int>(m_colunas.size()); ++i) {
            Coluna& c = m_colunas[i];
            if (novoBloco) {
                c.nulos.push_back(0);
                c.antes.push_back(c.valores);
            }
            if (q.isNull(i)) {
                c.nulos.back() |= bit;
                continue;
            }
            // Only non-null cells store a value, so the values stay densely packed behind the null
            // masks.
            ++c.valores;
            const QVariant v = q.value(i);
            switch (c.tipo) {
            case Tipo::Texto: {
                // Text blobs come as bytes in the connection's character set, which the driver
                // always makes UTF-8 (the server translates from the columns' WIN1252).
                QString s = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
                if (c.largura >= 0 && s.size() > c.largura)
                    s.truncate(c.largura);
                // The set's name goes along only to label the error raised when the text buffer
                // overflows.
                c.guardarTexto(s, m_nome);
                break;
            }
            case Tipo::Inteiro: c.guardarInteiro(v.toLongLong()); break;
            case Tipo::Decimal: {
                // The driver's exact text is parsed without loss; a double is rounded to the
                // column's scale instead. d can be empty only when the text fails to parse.
                const auto d = v.typeId() == QMetaType::QString
                                   ? Decimal::ler(v.toString())
                                   : std::optional(Decimal::deDouble(v.toDouble(), c.casas));
                if (!d)
                    throw ErroConversao(QStringLiteral("'%1' não é um número válido").arg(v.toString()));
                // comCasas brings the value to the column's scale, so every mantissa in the column
                // shares c.casas.
                c.guardarInteiro(d->comCasas(c.casas).mantissa);
                break;
            }
            // Real values go straight into their own vector instead of through guardarInteiro.
            case Tipo::Real: c.reais.push_back(v.toDouble()); break;
            case Tipo::Data: c.guardarInteiro(v.toDate().toJulianDay()); break;
            case Tipo::Hora: c.guardarInteiro(v.toTime().msecsSinceStartOfDay()); break;
            case Tipo::DataHora: {
                // Kept as the wall-clock time the database holds, whatever the machine's zone.
                const QDateTime dt = v.toDateTime();
                // Rebuilding the value as UTC from its date and time keeps the reading unchanged:
                // 10:00 in the database reads back as 10:00.
                c.guardarInteiro(QDateTime(dt.date(), dt.time(), Qt::UTC).toMSecsSinceEpoch());
                break;
            }
            }
        }
        ++lidas;
        // Every 1024 rows (at 1024, 2048 and so on) the callback may stop the reading. The rows
        // loaded so far stay, and the set still counts as open.
        if (aCada && (lidas & 1023) == 0 && !aCada())
            break;
    }
    for (Coluna& c : m_colunas) {
        // The dedup hash tables are needed only while rows arrive, so their memory is released;
        // the spans and per-row indexes remain.
        c.tabelaTextos.clear();
        c.tabelaTextos.shrink_to_fit();
    }
    m_total = lidas;
    m_aberto = true;
    // The name table is built last, once every column has its decoded name.
    indexarNomes();
}

void ConjuntoDados::Coluna::guardarInteiro(qint64 v)
{
    // Values stay in 32-bit storage while every one of them fits. The first value that does not
    // fit, for example 3000000000, copies all the earlier values into 64-bit storage, frees the
    // 32-bit vector and switches the column for good.
    if (largos) {
        inteiros64.push_back(v);
        return;
    }
    if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
        inteiros32.push_back(static_cast<qint32>(v));
        return;
    }
    for (std::size_t i = 0; i < inteiros32.size(); ++i)
        inteiros64.push_back(inteiros32[i]);
    inteiros64.push_back(v);
    inteiros32 = {};
    largos = true;
}

void ConjuntoDados::Coluna::guardarTexto(QStringView s, const QString& conjunto)
{
    // Most often the text of the row before.
    if (!textos.empty() && trecho(textos.back()) == s) {
        // A repeat of the previous row's text reuses its span without hashing.
        textos.push_back(textos.back());
        return;
    }
    // The open-addressing table is kept at more than twice as many slots as distinct texts, so a
    // probe always ends at a free slot. For example, with 32 spans a table of 64 slots is below
    // 66, so it is rebuilt for 132 slots, which rounds up to 256.
    if (tabelaTextos.size() < 2 * (trechos.size() + 1))
        indexarTextos(std::max<std::size_t>(64, 4 * (trechos.size() + 1)));
    const std::size_t mascara = tabelaTextos.size() - 1;
    // Slots hold a span's index plus one, with 0 marking a free slot; collisions probe linearly to
    // the next slot.
    std::size_t p = qHash(s) & mascara;
    for (; tabelaTextos[p] != 0; p = (p + 1) & mascara) {
        if (trecho(tabelaTextos[p] - 1) == s) {
            textos.push_back(tabelaTextos[p] - 1);
            return;
        }
    }
    // Span offsets are 32-bit, so the column's buffer must stay within quint32 code units; a
    // larger total throws ErroBanco naming the column and the set.
    if (texto.size() + static_cast<std::size_t>(s.size()) > std::numeric_limits<quint32>::max())
        throw ErroBanco(QStringLiteral("Texto grande demais na coluna %1 de %2").arg(nome, conjunto));
    const auto inicio = static_cast<quint32>(texto.size());
    // The text is appended to the buffer, and its span takes the free slot where the probe
    // stopped.
    texto.insert(texto.end(), s.utf16(), s.utf16() + s.size());
    trechos.emplace_back(inicio, static_cast<quint32>(texto.size()));
    tabelaTextos[p] = static_cast<quint32>(trechos.size());
    textos.push_back(static_cast<quint32>(trechos.size() - 1));
}

void ConjuntoDados::Coluna::indexarTextos(std::size_t tamanho)
{
    std::size_t potencia = 64;
    // The size is rounded up to a power of two, never below 64, so masking with potencia - 1
    // replaces a modulo. Every existing span is then reinserted.
    while (potencia < tamanho)
        potencia *= 2;
    tabelaTextos.assign(potencia, 0);
    for (quint32 n = 0; n < trechos.size(); ++n) {
        std::size_t p = qHash(trecho(n)) & (potencia - 1);
        while (tabelaTextos[p] != 0)
            p = (p + 1) & (potencia - 1);
        tabelaTextos[p] = n + 1;
    }
}

void ConjuntoDados::indexarNomes()
{
    std::size_t tamanho = 8;
    // The table has at least 8 slots and at least twice as many as there are columns: for example,
    // 5 columns give 16 slots.
    while (tamanho < m_colunas.size() * 2)
        tamanho *= 2;
    m_nomes.assign(tamanho, {0, 0});
    for (int i = 0; i < static_cast<int>(m_colunas.size()); ++i) {
        const auto h = hashNome(m_colunas[i].nome);
        // Names that are not ASCII stay out of the table; coluna finds them by its one-by-one
        // search.
        if (!h)
            continue;
        std::size_t p = *h & (tamanho - 1);
        while (m_nomes[p].second != 0)
            p = (p + 1) & (tamanho - 1);
        m_nomes[p] = {*h, i + 1};
    }
}

void ConjuntoDados::fechar()
{
    // Clearing m_indices also discards every cached filter index, which the next filtrar will
    // rebuild.
    m_colunas.clear();
    m_nomes.clear();
    m_indices.clear();
    m_total = 0;
    m_aberto = false;
    m_lidas = nullptr;
    limparFiltro();
}

int ConjuntoDados::coluna(QAnyStringView nome) const
{
    // An empty name table means no set is open, so the hash lookup is skipped.
    const auto h = m_nomes.empty() ? std::nullopt : hashNome(nome);
    if (h) {
        // Of two names alike, the first column, as the search one after the other finds it.
        int achada = 0;
        // The probe walks the whole cluster instead of stopping at the first hit, because a column
        // with a lower index may sit further along it. For example, two columns named "id" at 5
        // and 2 give 2.
        for (std::size_t p = *h & (m_nomes.size() - 1); m_nomes[p].second != 0; p = (p + 1) & (m_nomes.size() - 1)) {
            const int i = m_nomes[p].second - 1;
            if (m_nomes[p].first == *h && (achada == 0 || i < achada - 1) && mesmoNomeAscii(m_colunas[i].nome, nome))
                achada = i + 1;
        }
        if (achada != 0)
            return achada - 1;
    }
    // A UTF-8 name's size counts bytes, not characters: only the others can be told apart by it.
    const bool utf8 = nome.visit([](auto v) { return std::is_same_v<decltype(v), QUtf8StringView>; });
    for (int i = 0; i < static_cast<int>(m_colunas.size()); ++i) {
        const QString& n = m_colunas[i].nome;
        // This search covers non-ASCII names and names the table did not hold. A name found
        // nowhere throws ErroCampo naming the set.
        if ((utf8 || n.size() == nome.size()) && QAnyStringView::compare(n, nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw ErroCampo(QStringLiteral("%1: Field '%2' not found").arg(m_nome, nome.toString()));
}

void ConjuntoDados::limparFiltro()
{
    m_filtrado = false;
    m_visao = nullptr;
}

QString ConjuntoDados::chaveCelula(int coluna, int linha) const
{
    const Coluna& c = m_colunas[coluna];
    // A null cell gets a one-character marker instead of an empty string, so it stays apart from
    // an empty text.
    if (c.nulo(linha))
        return QStringLiteral("\x01");
    switch (c.tipo) {
    case Tipo::Inteiro: return QString::number(c.inteiro(linha));
    case Tipo::Decimal: return Decimal{c.inteiro(linha), c.casas}.texto();
    // Reals are keyed through a Decimal with 8 places, the same rounding chaveValor applies to a
    // double, so equal values produce equal keys.
    case Tipo::Real: return Decimal::deDouble(c.real(linha), 8).texto();
    default: return Campo(this, coluna, linha).texto();
    }
}

QString ConjuntoDados::chaveValor(int coluna, const QVariant& v, bool& valido) const
{
    // Builds the text chaveCelula would give a cell of this column holding v, so filter values and
    // rows meet in the same key. valido becomes false when v cannot be read as the column's type.
    if (v.isNull())
        return QStringLiteral("\x01");
    const Coluna& c = m_colunas[coluna];
    switch (c.tipo) {
    case Tipo::Texto: {
        switch (v.typeId()) {
        case QMetaType::QDate: return Formato::data(v.toDate());
        case QMetaType::Double: return Formato::real(v.toDouble());
        default: return v.toString();
        }
    }
    case Tipo::Inteiro:
    case Tipo::Decimal:
    case Tipo::Real: {
        std::optional<Decimal> d;
        switch (v.typeId()) {
        case QMetaType::Int:
        // Only Int and LongLong are taken as whole numbers; any other type not handled below
        // leaves d empty and marks the value invalid.
        case QMetaType::LongLong: d = Decimal{v.toLongLong(), 0}; break;
        case QMetaType::Double: d = Decimal::deDouble(v.toDouble(), 8); break;
        case QMetaType::QString: {
            // Text from the process format ("1234,5") or a driver's exact form ("1234.5").
            d = Decimal::ler(v.toString());
            break;
        }
        default: break;
        }
        if (!d) {
            valido = false;
            return {};
        }
        return d->texto();
    }
    case Tipo::Data:
    case Tipo::Hora:
    case Tipo::DataHora: {
        QDate data;
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            data = v.toDate();
        else {
            try {
                data = Formato::lerData(v.toString());
            } catch (const ErroConversao&) {
                valido = false;
                return {};
            }
        }
        // A Data column is keyed by its formatted date. Time columns use the date-time text only
        // when v is a QDateTime, and otherwise the date alone.
        if (c.tipo == Tipo::Data)
            return Formato::data(data);
        return v.typeId() == QMetaType::QDateTime ? Formato::dataHora(v.toDateTime()) : Formato::data(data);
    }
    }
    valido = false;
    return {};
}

QString ConjuntoDados::chave(int linha, const std::vector<int>& colunas) const
{
    QString k;
    for (int c : colunas) {
        const QString parte = chaveCelula(c, linha);
        // Each part is prefixed with its length and a colon, so the boundaries cannot blur: "ab"
        // then "c" gives "2:ab1:c", while "a" then "bc" gives "1:a2:bc".
        k += QString::number(parte.size()) + u':' + parte;
    }
    return k;
}

QString ConjuntoDados::chave(const std::vector<int>& colunas, std::initializer_list<ValorFiltro> valores) const
{
    QString k;
    // Values are consumed in step with the columns; filtrar's assertion is what keeps the two
    // lists the same length.
    auto v = valores.begin();
    for (int c : colunas) {
        bool valido = true;
        const QString parte = chaveValor(c, (v++)->valor(), valido);
        if (!valido)
            return QStringLiteral("\x02"); // matches no row
        k += QString::number(parte.size()) + u':' + parte;
    }
    return k;
}

void ConjuntoDados::filtrar(std::initializer_list<QAnyStringView> nomes, std::initializer_list<ValorFiltro> valores)
{
    // The check runs only in debug builds.
    Q_ASSERT(nomes.size() == valores.size());
    std::vector<int> colunasChave;
    for (QAnyStringView n : nomes)
        colunasChave.push_back(coluna(n));

    // Indexes are cached per exact list of columns, in order. The first filter on a list costs one
    // pass over every row, later ones only a hash lookup, until fechar drops the cache.
    auto it = std::find_if(m_indices.begin(), m_indices.end(), [&](const auto& p) { return p.first == colunasChave; });
    if (it == m_indices.end()) {
        QHash<QString, std::vector<int>> indice;
        for (int l = 0; l < m_total; ++l)
            indice[chave(l, colunasChave)].push_back(l);
        m_indices.emplace_back(colunasChave, std::move(indice));
        it = m_indices.end() - 1;
    }
    const auto achado = it->second.constFind(chave(colunasChave, valores));
    // The view points at the matching row numbers, or at the shared empty list when no row
    // matches.
    m_visao = achado == it->second.constEnd() ? &nenhumaLinha : &achado.value();
    m_filtrado = true;
}
