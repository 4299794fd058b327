// Marks a slot or command whose window or work has not been built yet. The
// first call at each place logs "<function> -> not built yet"; later calls
// are only counted. Every such place is found by searching for ZO_PENDING_SLOT.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ZoPending
{
// Counts a call of the place; the first one logs it.
void Reach(const char* place);
// How often places whose name contains `part` were reached in this process.
int ReachCount(const QString& part);
} // namespace ZoPending

#define ZO_PENDING_SLOT() ZoPending::Reach(Q_FUNC_INFO)
