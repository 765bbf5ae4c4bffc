-- Commitments carried over from earlier exercises: what each was worth when it was made, kept
-- beside the balance it carries (vadem). The court configuration keeps it.
ALTER TABLE despes ADD vaoriginal NUMERIC(15,2);
