#pragma once

/// Has the allocator map each large buffer (a decoded picture or sound) from the system on its own, so that its
/// memory goes back when it is freed. Left to itself, the allocator raises that threshold after the first such
/// buffer is freed, and keeps every later one in its heap: a screen that reads many of them then leaves tens of
/// megabytes behind at each visit.
void mapLargeBuffersApart();
