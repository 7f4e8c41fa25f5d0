#ifndef CREDITOS_H
#define CREDITOS_H

// The one-line credit shown at the foot of every dialog; short enough (about
// 122 px in bold Carlito 11) to end before the picture beside it.
#define TEXTO_CREDITOS L"Métodos numéricos"

#endif
