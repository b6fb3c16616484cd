#pragma once

#include "project/form/suiteprograms.h"

// The nine programs of the suite, each from its own libraries: the eight form programs with
// their forms and pictures, and fenwold with its section sheet and pictures. In the order the
// suite lists them: tolvane, ardmere, corvell, dunmoor, elsbrook, fenwold, galtry, harnock,
// ibbrin.
namespace project {

const Suite &NinePrograms();

} // namespace project
