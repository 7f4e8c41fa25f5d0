# Cardipol through the real toolkit.  Points are the client positions of the
# controls (centre of each); the table point lies in its first cell.
TITULO="Interpolación de Cardipol"
MAS_PUNTOS="73 31" PUNTOS="64 66" TABLA="224 62" CALCULAR="498 31" TEXTO="292 346"
X_EVAL="506 94" EVALUAR="505 133" RESULTADO="508 198" BAD="421 383" ERROR_LBL="309 390"

tres_puntos() {
  clic $MAS_PUNTOS
  elige $PUNTOS 0
}

caso_ejemplo() {
  paso "(0, 1), (1, 3), (2, 7)"
  tres_puntos
  columna $TABLA 0 0 1 2
  columna $TABLA 1 1 3 7
  compara 3 "$(lee_celda $TABLA 1 1)" "y of point 2"
  clic $CALCULAR
  compara '1.0000*x^2+1.0000*x^1+1.0000' "$(lee_campo $TEXTO)" "polynomial"
  paso "evaluated at 1.5"
  clic $X_EVAL; escribe 1.5
  clic $EVALUAR
  compara 4.7500000000 "$(lee_campo $RESULTADO)" "P(1.5)"
}
