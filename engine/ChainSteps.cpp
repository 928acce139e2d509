#include "StepParts.h"

namespace steps {

// Not searched for yet: each finds nothing until its search is written.
bool RemotePair(const TLogicGrid&, TStep&) {
  return false;
}
bool XYChain(const TLogicGrid&, TStep&) {
  return false;
}

}  // namespace steps
