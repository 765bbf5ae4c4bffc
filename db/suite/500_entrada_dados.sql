-- What the supplier search shows of a supplier besides its name: its trade name and its city.
ALTER TABLE desfor ADD nom_fant VARCHAR(100);
ALTER TABLE desfor ADD cepci VARCHAR(60);
