#pragma once

#include <functional>

namespace runtime {
class CaseController;
}

namespace elsbrook {

// Ends the program at once, whichever of its windows is showing (退出, or closing the input or
// geometry window by its title bar).
void EndProgram();

// EndProgram once the engineer has saved or given up the changes to the open case (nothing to
// ask when no case was opened or saved).
void EndProgramAfterAsking(runtime::CaseController &cases);

// What EndProgram does; tests put a recorder here so that the test run goes on. The previous
// function is returned.
using ProgramEndFunction = std::function<void()>;
ProgramEndFunction SetProgramEndFunction(ProgramEndFunction function);

} // namespace elsbrook
