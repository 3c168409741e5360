// Every Windows test program runs in a single-threaded apartment, as the editor's add-ins do.
#include <gtest/gtest.h>

#include "win/windows_api.h"

namespace {

class ApartmentEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};

[[maybe_unused]] const ::testing::Environment* const kApartment =
    ::testing::AddGlobalTestEnvironment(new ApartmentEnvironment);

}  // namespace
