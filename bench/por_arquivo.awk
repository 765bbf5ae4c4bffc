# The table per file of one scale, for bench/run. Reads the rounds' figures, one per line:
#   T ROUND SECONDS                                                                 (the run's process)
#   R ROUND FILE START_MS END_MS LINES PEAK_START_KB PEAK_END_KB RESIDENT_END_KB   (the run's record)
#   B ROUND FILE STATEMENTS ROWS BYTES MS                                           (the replay's)
# (the replay's "-" is what it read outside the files). Prints, per file in the run's order, the
# medians of the rounds: the run's time, the replay's, the statements it read, the lines written, the bytes the replay
# fetched, the process's peak at the file's end and how much the file raised it, the resident size
# at its end, and the run's time against the same file at the previous scale (file `anterior`,
# "FILE MS" lines, which the table rewrites for the next scale when `proximo` names it). The first
# line, "(fora)", is the process's time outside its files: start, connection, checks, exit.
function mediana(lista,    v, n, i, j, x) {
    n = split(lista, v, " ")
    if (n == 0) return ""
    for (i = 2; i <= n; i++) {
        x = v[i] + 0
        for (j = i - 1; j >= 1 && v[j] + 0 > x; j--) v[j + 1] = v[j]
        v[j + 1] = x
    }
    return v[int((n + 1) / 2)] + 0
}
function mb(kb) { return kb == "" || kb < 0 ? "-" : sprintf("%.1f", kb / 1024) }
BEGIN {
    while (anterior != "" && (getline linha < anterior) > 0) {
        split(linha, c, " ")
        antes[c[1]] = c[2]
    }
}
$1 == "T" { processo[$2] = $3 * 1000 }
$1 == "R" {
    f = $3
    if (!(f in visto)) { visto[f] = 1; ordem[++n] = f }
    exec[f] = exec[f] " " ($5 - $4)
    nosArquivos[$2] += $5 - $4
    linhas[f] = $6
    if ($7 >= 0) {
        pico[f] = pico[f] " " $8
        # A peak does not go down: a reading below the one before is the kernel's counters, which
        # are approximate by a few hundred KB.
        cresc[f] = cresc[f] " " ($8 > $7 ? $8 - $7 : 0)
        rss[f] = rss[f] " " $9
    }
    if (!($2 in primeiro)) { primeiro[$2] = 1; if ($7 >= 0) picoInicio = picoInicio " " $7 }
}
$1 == "B" {
    replay[$3] = replay[$3] " " $7
    comandos[$3] = $4
    bytes[$3] = $6
}
END {
    printf "%-16s %9s %9s %6s %5s %8s %8s %8s %8s %8s %6s\n", "arquivo", "execucao", "replay", "razao", "cmds", "linhas", "busca_MB", "pico_MB", "cresc_MB", "rss_MB", "x_ant"
    for (r in processo) fora = fora " " (processo[r] - nosArquivos[r])
    somaE = mediana(fora); somaR = mediana(replay["-"]); somaC = comandos["-"]; somaL = 0; somaB = bytes["-"]
    printf "%-16s %8.3fs %8.3fs %6s %5d %8s %8.1f %8s %8s %8s %6s\n", "(fora)", somaE / 1000, somaR / 1000, "-", comandos["-"], "-", bytes["-"] / 1048576, mb(mediana(picoInicio)), "-", "-", "-"
    for (i = 1; i <= n; i++) {
        f = ordem[i]
        e = mediana(exec[f]); r = mediana(replay[f])
        somaE += e; somaR += r; somaC += comandos[f]; somaL += linhas[f]; somaB += bytes[f]
        x = (f in antes) && antes[f] > 0 ? sprintf("%.2f", e / antes[f]) : "-"
        printf "%-16s %8.3fs %8.3fs %6s %5d %8d %8.1f %8s %8s %8s %6s\n", f, e / 1000, r / 1000, (r > 0 ? sprintf("%.2f", e / r) : "-"), comandos[f], linhas[f], bytes[f] / 1048576, mb(mediana(pico[f])), mb(mediana(cresc[f])), mb(mediana(rss[f])), x
        if (proximo != "") print f, e > proximo
    }
    printf "%-16s %8.3fs %8.3fs %6s %5d %8d %8.1f\n", "soma", somaE / 1000, somaR / 1000, (somaR > 0 ? sprintf("%.2f", somaE / somaR) : "-"), somaC, somaL, somaB / 1048576
}
