// Compiled as a file of one library would be: first a header that library may include, which must
// be found, then one of a floor it may not see, which must not be.
#include SEEN
#include UNSEEN
