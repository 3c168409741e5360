// The object-model contract on the simulated editor itself.
#include "tests/contract/object_model_contract.h"

namespace trevlin::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(SimulatedEditor, ObjectModelContract, SimulatedEditorBackend);

}  // namespace trevlin::testing
