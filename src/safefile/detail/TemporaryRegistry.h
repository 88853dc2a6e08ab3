// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files that are open at this moment, readable from a signal
// handler: a fixed table of lock-free slots, no allocation.
#pragma once

#include <string>

namespace safefile::detail {

// Claims a slot for the name before the file is created; -1 when the table
// is full or the name too long (the file is then written without signal
// cleanup).
int RegisterTemporary(const std::string& name);
void UnregisterTemporary(int slot);
// Removes every registered file. Async-signal-safe.
void RemoveRegisteredTemporaries();

}  // namespace safefile::detail
