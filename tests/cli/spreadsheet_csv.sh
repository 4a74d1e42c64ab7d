#!/usr/bin/env bash
# quentar-cli's CSV read by LibreOffice Calc as a spreadsheet in Spanish and one in English
# read it: the semicolon file with decimal commas under es_ES, the comma file with decimal
# points under en_US. Calc saves what it read as flat ODF, whose cells keep their values with a
# decimal point whatever the locale; every number of the CSV must come back as the same number,
# every other field as the same text.
# Usage: spreadsheet_csv.sh QUENTAR_CLI
set -euo pipefail

cli=$(realpath "$1")
command -v soffice >/dev/null || { echo "falta soffice (libreoffice-calc-nogui)"; exit 1; }
for l in es_ES en_US; do
  locale -a | grep -qi "^$l\.utf-\?8$" || { echo "falta la configuración regional $l.UTF-8"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
started=$(date +%s.%N)

# Awkward numbers: decimals a Spanish import took for thousands, exponents, tiny values.
points=$'1.375 -0.125\n0.001 2.5e11\n1e-7 3\n4 1.4142135623730951\n'
table=$'1.375 -0.125 0.001\n2.5e11 1e-7 -3.875\n0.5 7 11\n'
write() { # name separator
  local name=$1 sep=$2
  "$cli" resolver --formato csv --separador "$sep" -a 1 "x^2-2" >"$name-newton.csv" 2>/dev/null
  "$cli" resolver --formato csv --separador "$sep" --metodo biseccion -a 1 -b 2 \
    "x^3+4x^2-10" >"$name-biseccion.csv" 2>/dev/null
  printf '%s' "$points" | "$cli" ajustar --metodo recta --formato csv --separador "$sep" \
    >"$name-ajuste.csv" 2>/dev/null
  printf '%s' "$table" | "$cli" matriz --metodo reescribir --formato csv --separador "$sep" \
    >"$name-tabla.csv"
  printf '1 2\n3 4\n' | "$cli" matriz --metodo inversa --formato csv --separador "$sep" \
    >"$name-inversa.csv"
}
write es ';'
write en ','

profile="file://$work/profile"
convert() { # locale filter-options files...
  local lang=$1 options=$2
  shift 2
  LANG=$lang LC_ALL=$lang soffice "-env:UserInstallation=$profile" --headless \
    --infilter="Text - txt - csv (StarCalc):$options" --convert-to fods --outdir out "$@" \
    >/dev/null 2>&1
}
convert es_ES.UTF-8 59,34,76,1,,3082 es-*.csv
convert en_US.UTF-8 44,34,76,1,,1033 en-*.csv

python3 - es-*.csv en-*.csv <<'PY'
import csv, math, re, sys
import xml.etree.ElementTree as ET

T = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
O = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
X = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"

def sheet(path):
    rows = []
    for row in ET.parse(path).getroot().iter(T + "table-row"):
        cells = []
        for cell in row:
            if cell.tag not in (T + "table-cell", T + "covered-table-cell"):
                continue
            kind = cell.get(O + "value-type")
            value = float(cell.get(O + "value")) if kind == "float" else None
            text = "\n".join("".join(p.itertext()) for p in cell.iter(X + "p"))
            cells += [(kind, value, text)] * int(cell.get(T + "number-columns-repeated", "1"))
        while cells and cells[-1][0] is None and cells[-1][2] == "":
            cells.pop()
        rows += [cells] * int(row.get(T + "number-rows-repeated", "1"))
    while rows and not rows[-1]:
        rows.pop()
    return rows

failures = 0
numbers = 0
for path in sys.argv[1:]:
    spanish = path.startswith("es-")
    sep, mark = (";", ",") if spanish else (",", ".")
    number = re.compile(r"^[-+]?\d+(\%s\d*)?([eE][-+]?\d+)?$" % mark)
    with open(path, newline="", encoding="utf-8") as f:
        records = list(csv.reader(f, delimiter=sep))
    got = sheet("out/" + path[:-4] + ".fods")
    if len(got) != len(records):
        print(f"{path}: {len(records)} filas escritas, {len(got)} leídas")
        failures += 1
        continue
    for r, (record, row) in enumerate(zip(records, got), 1):
        for c, field in enumerate(record):
            kind, value, text = row[c] if c < len(row) else (None, None, "")
            if number.match(field):
                numbers += 1
                want = float(field.replace(",", "."))
                # Flat ODF keeps 15 significant digits and 20 decimals of what Calc read.
                if kind != "float" or not math.isclose(value, want, rel_tol=1e-14, abs_tol=1e-20):
                    print(f"{path} fila {r} columna {c + 1}: {field!r} leído como {kind} {value} {text!r}")
                    failures += 1
            elif kind == "float" or text != field:
                print(f"{path} fila {r} columna {c + 1}: el texto {field!r} leído como {kind} {text!r}")
                failures += 1
print(f"{numbers} números comprobados en {len(sys.argv) - 1} archivos")
sys.exit(1 if failures or numbers == 0 else 0)
PY

echo "$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $started }") s"
