#include "StepParts.h"

namespace steps {

// Not searched for yet: each finds nothing until its search is written.
bool CellForcingChain(const TLogicGrid&, TStep&) {
  return false;
}
bool HouseForcingChain(const TLogicGrid&, TStep&) {
  return false;
}
bool DigitForcingChain(const TLogicGrid&, TStep&) {
  return false;
}

}  // namespace steps
