#include "StepParts.h"

namespace steps {

// Not searched for yet: each finds nothing until its search is written.
bool AlsXZ(const TLogicGrid&, TStep&) {
  return false;
}
bool AlsXYWing(const TLogicGrid&, TStep&) {
  return false;
}
bool SueDeCoq(const TLogicGrid&, TStep&) {
  return false;
}

}  // namespace steps
