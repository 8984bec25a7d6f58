// Includes the wheel's header and nothing else, as a program that uses the library does; the
// check of global names reads this unit.
#include <quorRotationBtn.h>
