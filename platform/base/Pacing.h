#pragma once
// Pacing of the steps that run by the clock while a table is read: the list's hand-over of rows to its widget, a
// blocking walk's turn of the event loop, the SNMP event pump's tick and the delay before a blocking read's wait box.
// As shipped each goes by the clock, so that a slow machine hands over, turns and ticks as often per second as a fast
// one. Counted pacing, which only the benchmarks set, makes each go by the rows or answers instead, so that the work
// of a read does not grow with the time it takes: the list hands rows over every so many rows, a blocking walk turns
// the loop every so many rows, the pump ticks at the answers (its clock kept only for time-outs) and the wait box
// never shows. Off unless set; read where each step is scheduled.
namespace pacing {

inline bool countedPacing = false;

inline bool Counted() { return countedPacing; }
inline void SetCounted(bool counted) { countedPacing = counted; }

}  // namespace pacing
