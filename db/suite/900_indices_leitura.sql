-- Indexes the suite's database keeps for the readings of a month: the journal's movements of one
-- entity by court file type and date, the revenue deductions by court item and by the revenue
-- line that carries them, the revenue forecast changes by date and the revenue lines by entity.
CREATE INDEX idx_condia_tce_ug_evtce_datae ON condia_tce (ug, evtce, datae);
CREATE INDEX idx_recorc_deducoes_cod_tce ON recorc_deducoes (cod_tce);
CREATE INDEX idx_recorc_deducoes_codre_ref ON recorc_deducoes (codre_ref, ficha);
CREATE INDEX idx_recalp_dtlan ON recalp (dtlan);
CREATE INDEX idx_recdis_empresa ON recdis (empresa);
