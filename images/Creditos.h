#ifndef CREDITOS_H
#define CREDITOS_H

// The one-line credit shown at the foot of every dialog.
#define TEXTO_CREDITOS L"Métodos numéricos paso a paso"

#endif
