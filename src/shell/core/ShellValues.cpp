#include "ShellValues.h"

namespace mervik::shell {

HodnotyShellu Shell;

} // namespace mervik::shell
