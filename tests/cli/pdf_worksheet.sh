#!/usr/bin/env bash
# The PDF worksheets of resolver and ajustar as a PDF reader sees them: the function, the
# settings, every row of the longest run the methods make (149 iterations, over several pages)
# and the verdict are text in the file; page 1 renders. A place that cannot be written is said in
# one line with status 1, and leaves nothing behind.
# Usage: pdf_worksheet.sh QUENTAR_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FALLO: $*" >&2
  exit 1
}

# The PDF's text one line each, blanks squeezed and minus signs as typed.
pdf_lines() {
  pdftotext -layout "$1" - | sed 's/−/-/g; s/^[[:space:]]*//; s/[[:space:]]*$//' | tr -s ' '
}

# Newton-Raphson on x^2+1 from 2 finds no root (status 1) after 149 rows.
status=0
"$cli" resolver --formato pdf -o hoja.pdf -a 2 'x^2+1' 2>err.txt || status=$?
[ "$status" -eq 1 ] || fail "sin raíz, el estado debe ser 1 y es $status"
[ ! -s err.txt ] || fail "la hoja se escribió con mensajes: $(cat err.txt)"
pdf_lines hoja.pdf >hoja.txt
grep -qxF 'f(x) = x^2+1' hoja.txt || fail "la hoja no tiene f"
grep -qxF "f'(x) = 2*x" hoja.txt || fail "la hoja no tiene f'"
grep -qF 'Tolerancia: 0.000001 %' hoja.txt || fail "la hoja no dice la tolerancia"
grep -qF -- '-- No se encontro la raiz --' hoja.txt || fail "la hoja no dice el veredicto"
missing=0
rows=0
# The rows as the markdown handout writes them: "| 1 | .75 | 166.6666667 |".
while IFS= read -r row; do
  rows=$((rows + 1))
  grep -qxF -- "$row" hoja.txt || { missing=$((missing + 1)); echo "falta: $row" >&2; }
done < <("$cli" resolver --formato markdown -a 2 'x^2+1' | grep -E '^\| *[0-9]' |
  sed 's/|/ /g; s/^ *//; s/ *$//' | tr -s ' ' || true)
[ "$rows" -eq 149 ] || fail "se esperaban 149 filas y hay $rows"
[ "$missing" -eq 0 ] || fail "faltan $missing filas en la hoja"
pages=$(pdfinfo hoja.pdf | awk '/^Pages:/ {print $2}')
[ "$pages" -ge 2 ] || fail "149 filas deberían seguir en otra página"
grep -qF 'Raíz de f(x) = 0 (continuación)' hoja.txt || fail "la página 2 no dice que sigue"

pdftoppm -png -r 50 -f 1 -l 1 hoja.pdf page
[ -s page-1.png ] || [ -s page-01.png ] || fail "la página 1 no se dibuja"

# A root: status 0; the fit's worksheet: the polynomial, every point and R².
"$cli" resolver --formato pdf -o raiz.pdf --metodo biseccion -a 1 -b 2 'x^2-2' ||
  fail "la hoja de una raíz debe terminar con 0"
grep -qF 'Raíz: ' <(pdf_lines raiz.pdf) || grep -qF '1.414213' <(pdf_lines raiz.pdf) ||
  fail "la hoja no dice la raíz"
printf 'x;y\n0;1\n1;2,9\n2;5,1\n3;7\n' | "$cli" ajustar --metodo recta --formato pdf -o ajuste.pdf
pdf_lines ajuste.pdf >ajuste.txt
grep -qF 'p(x) = ' ajuste.txt || fail "la hoja del ajuste no tiene el polinomio"
grep -qE '^R² = \.99' ajuste.txt || fail "la hoja del ajuste no dice R²"
for point in '0 1' '1 2.9' '2 5.1' '3 7'; do
  grep -qE "^$point " ajuste.txt || fail "falta el punto $point"
done

# Places that cannot be written: one line, status 1, nothing left behind.
mkdir carpeta
mkfifo tubo
ln -s tubo enlace
for target in carpeta tubo enlace /dev/full /dev/null no-existe/hoja.pdf; do
  before=$(ls -A | sort)
  status=0
  "$cli" resolver --formato pdf -o "$target" -a 1 'x^2-2' 2>err.txt || status=$?
  [ "$status" -eq 1 ] || fail "$target: el estado debe ser 1 y es $status"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$target: se espera una línea: $(cat err.txt)"
  grep -q '^quentar-cli: no se pudo guardar ' err.txt || fail "$target: $(cat err.txt)"
  [ "$(ls -A | sort)" = "$before" ] || fail "$target: quedó un archivo a medias"
  [ -p tubo ] && [ -d carpeta ] && [ -L enlace ] || fail "$target: se reemplazó el destino"
done
# A link onto a regular file: the file gets the worksheet, the link stays.
echo viejo >destino.pdf
ln -s destino.pdf hacia.pdf
"$cli" resolver --formato pdf -o hacia.pdf -a 1 'x^2-2'
[ -L hacia.pdf ] || fail "el enlace se reemplazó"
[ "$(head -c 5 destino.pdf)" = "%PDF-" ] || fail "el archivo del enlace no tiene la hoja"
echo "ok"
