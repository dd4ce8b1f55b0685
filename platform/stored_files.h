// Files that must outlast the program reach lasting storage here. On a desktop or a phone a
// written file is on disk already; a browser keeps the per-user folder in memory, and this copies
// it into the browser's own storage, so that a reload finds the save where it was left.
#pragma once

namespace summer {

// Called after every successful write of a file the player must not lose.
void keep_written_files();

}  // namespace summer
