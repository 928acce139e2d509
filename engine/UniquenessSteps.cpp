#include "StepParts.h"

namespace steps {

// Not searched for yet: each finds nothing until its search is written.
bool UniqueRectangle(const TLogicGrid&, TStep&) {
  return false;
}
bool BugPlusOne(const TLogicGrid&, TStep&) {
  return false;
}

}  // namespace steps
