#pragma once
// The check an installed copy runs for its package's tests ("pickora --check-installation"): after
// the ordinary start it opens the first lottery of the catalogue as a player would, closes it and
// ends the program, printing the program folder, the database and what was opened.

#include "store/program_folder.h"

namespace pickora::ui {

class Tfrmmain;

// Schedules the check on `main`'s event loop; the program's exit code is 0 only when the lottery
// opened with its trend grid and closed again.
void scheduleInstallationCheck(Tfrmmain& main, const ProgramFolder& folder);

} // namespace pickora::ui
