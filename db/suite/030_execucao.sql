-- Budget execution: commitments and the extra-budget accounts.

-- A commitment, or the annulment of one: a row of negative value pointing at it by pkempa.
CREATE TABLE despes (
    pkemp       INTEGER NOT NULL PRIMARY KEY,
    pkempa      INTEGER,                   -- annulment: the annulled commitment
    ficha       INTEGER NOT NULL,
    nempg       INTEGER,
    datae       DATE,
    vadem       NUMERIC(15,2),
    categoria   VARCHAR(1),
    grupo       VARCHAR(1),
    modalidade  VARCHAR(2),
    elemento    VARCHAR(2),
    desdobro    VARCHAR(2),
    vingrupo    VARCHAR(3),                -- link group of the source (3 digits); group and code are the line's
    codlo_ant   INTEGER,
    codif       INTEGER,                   -- creditor (desfor)
    tpem        VARCHAR(2),                -- 'OR', 'GL', 'ES', 'AD', ...
    licit       VARCHAR(60),               -- procurement modality text
    tipo_fundmt VARCHAR(2),                -- legal basis of an exemption or inexigibility
    numlic      INTEGER,                   -- procurement (cadlicitacao.nlicitacao)
    proclic     VARCHAR(20),               -- procurement process, "nnnnnn/yy"
    proc        VARCHAR(20),               -- administrative process
    contrato    VARCHAR(20),               -- contratos.codigo
    codobra     INTEGER,                   -- cadobra.numero
    produ       VARCHAR(1000),             -- description
    catec       VARCHAR(20),               -- economic category, "3.3.90.39.01"
    -- A commitment carried over from an earlier exercise keeps its classification of then.
    cfpro_ant   VARCHAR(20),               -- function, subfunction, program, action: "04.122.0002.2004"
    catec_ant   VARCHAR(20),               -- economic category: "3.3.90.39.01"
    frg         VARCHAR(1),                -- source group (1 digit)
    frc         VARCHAR(2),                -- source code (2 digits)
    transfentidade INTEGER,                -- transfer to another entity that it pays
    ordcre      INTEGER                    -- credit order (ordcre): the bank account it is paid from
);
CREATE INDEX idx_despes_ficha ON despes (ficha);
CREATE INDEX idx_despes_datae ON despes (datae);
CREATE INDEX idx_despes_pkempa ON despes (pkempa);

-- Extra-budget items are numbered within each entity.
CREATE TABLE extra (
    extra       INTEGER NOT NULL,
    empresa     INTEGER NOT NULL,
    codlo_ex    INTEGER,
    balco       VARCHAR(20),
    descricao   VARCHAR(100),
    tipo_tce    VARCHAR(2),                -- court entry type
    subtipo_tce VARCHAR(3),                -- court sub-type
    seq_tce     VARCHAR(3),                -- unfolding of the sub-type
    PRIMARY KEY (extra, empresa)
);
