#ifndef MATRIZ_PRUEBA_H
#define MATRIZ_PRUEBA_H

// The method's square matrix from the rows a test case writes.

#include "DescomposicionLU.h"
#include "Gauss.h"

namespace prueba
{
inline MatrizCuadrada Matriz(const Filas& filas)
{
    MatrizCuadrada m(static_cast<int>(filas.size()));
    for (int i = 0; i < m.Orden(); ++i)
        for (int j = 0; j < m.Orden(); ++j)
            m(i, j) = filas[i][j];
    return m;
}
} // namespace prueba

#endif
