// The shared test support is header-only; this file gives the library a body.
#include "FakePlatform.h"
