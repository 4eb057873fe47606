// The check module of an area has nothing of its own: it holds the area's
// library whole (see Bereiche.cmake).
