#!/usr/bin/env bash
# resolver's and ajustar's LaTeX as pdflatex reads it: the table alone, pasted into a document
# with the packages its first line names, and the whole documents of --documento compile with
# -halt-on-error, lose nothing (no "Overfull \vbox"), and every row of the longest run the
# methods make (149 iterations) is in the PDF. Long formulas break over lines.
# Usage: latex_handouts.sh QUENTAR_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FALLO: $*" >&2
  exit 1
}

# Compiles NAME.tex; no material may be lost (or, with "all", no box be overfull at all).
compile() {
  local name=$1 strict=${2:-}
  pdflatex -halt-on-error -interaction=nonstopmode "$name.tex" >/dev/null ||
    { tail -30 "$name.log" >&2; fail "$name.tex no compila"; }
  if grep -q 'Overfull \\vbox' "$name.log"; then fail "$name: se pierde material"; fi
  if [ "$strict" = all ] && grep -q 'Overfull' "$name.log"; then
    grep -A2 Overfull "$name.log" >&2
    fail "$name: una fórmula se sale de la página"
  fi
}

# The PDF's text one line each, blanks squeezed and minus signs as typed.
pdf_lines() {
  pdftotext -layout "$1" - | sed 's/−/-/g; s/^[[:space:]]*//; s/[[:space:]]*$//' | tr -s ' '
}

# Every row of the LaTeX table in FILE.tex ("$1$ & $.75$ \\") must be a line of FILE.pdf.
every_row_in_pdf() {
  local name=$1 rows=0 missing=0
  pdf_lines "$name.pdf" >"$name.txt"
  while IFS= read -r row; do
    rows=$((rows + 1))
    grep -qxF -- "$row" "$name.txt" || { missing=$((missing + 1)); echo "falta: $row" >&2; }
  done < <(grep -E '^  \$' "$name.tex" | sed 's/\$//g; s/ & / /g; s/ \\\\$//; s/^ *//')
  [ "$rows" -gt 0 ] || fail "$name: la tabla no tiene filas"
  [ "$missing" -eq 0 ] || fail "$name: faltan $missing de $rows filas en el PDF"
  echo "$rows"
}

# Newton-Raphson on x^2+1 from 2 finds no root and writes the most rows a run writes.
"$cli" resolver --formato latex -a 2 'x^2+1' >table.body && fail "x^2+1 no debería tener raíz"
packages=$(head -1 table.body)
case $packages in
"% Necesita en el preámbulo: \\usepackage{"*) ;;
*) fail "la primera línea no nombra los paquetes: $packages" ;;
esac
{
  echo '\documentclass{article}'
  echo "${packages#% Necesita en el preámbulo: }"
  echo '\begin{document}'
  cat table.body
  echo '\end{document}'
} >table.tex
compile table
[ "$(every_row_in_pdf table)" -eq 149 ] || fail "la tabla no tiene 149 filas"

"$cli" resolver --formato latex --documento --pasos -a 2 'x^2+1' >document.tex && fail "sin raíz"
compile document
[ "$(every_row_in_pdf document)" -eq 149 ] || fail "el documento no tiene 149 filas"
grep -q 'No se encontro la raiz' document.txt || fail "el documento no dice el veredicto"
grep -q 'Tolerancia: 0.000001 %' document.txt || fail "el documento no dice la tolerancia"
grep -q 'Newton-Raphson' document.txt || fail "el documento no dice el método"

# A verdict with signs the text font lacks prints them as typed.
"$cli" resolver --formato latex --documento --metodo punto-fijo -a 1 '-2*x' >fixed.tex &&
  fail "el punto fijo de -2x no converge"
compile fixed
grep -qF "converge solo donde |g’(x)| < 1." <(pdf_lines fixed.pdf) ||
  fail "fixed.pdf no dice |g'(x)| < 1"

# A long function and its longer derivative, and a Lagrange polynomial through 8 points, break
# over lines inside the page.
"$cli" resolver --formato latex --documento --metodo biseccion -a 0 -b 4 \
  'x^5-3*x^4+2*x^3-x^2+x-1+sen(3*x)*cos(2*x)+ln(x^2+1)*e^(x/4)-tan(x/3)+(x^3-2*x)/(x^2+5)' \
  >long.tex
compile long all
[ "$(grep -c '^f' <(pdf_lines long.pdf))" -ge 2 ] || fail "faltan f y f' en long.pdf"

printf '0,1\n1,3\n2,2\n3,7\n4,-1\n5,4.5\n6,2.25\n7,-3\n' |
  "$cli" ajustar --metodo lagrange --formato latex --documento >lagrange.tex
compile lagrange all
[ "$(every_row_in_pdf lagrange)" -eq 8 ] || fail "faltan puntos en lagrange.pdf"
grep -q 'p(x) =' lagrange.txt || fail "lagrange.pdf no tiene el polinomio"

printf 'x;y\n0;1\n1;2,9\n2;5,1\n3;7\n' |
  "$cli" ajustar --metodo recta --formato latex --documento >line.tex
compile line all
grep -qE '^R ?2 = \.99' <(pdf_lines line.pdf) || fail "line.pdf no dice R²"
echo "ok"
