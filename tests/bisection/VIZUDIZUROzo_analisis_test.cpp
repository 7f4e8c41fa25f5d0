#include "Arnes.h"
