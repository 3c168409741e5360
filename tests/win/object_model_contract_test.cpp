// The object-model contract through COM and the adapter; the same cases pass on the simulated
// editor directly (tests/sim).
#include "tests/contract/object_model_contract.h"
#include "tests/win/com_backend.h"

namespace trevlin::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(ThroughCom, ObjectModelContract, ComEditorBackend);

}  // namespace trevlin::testing
