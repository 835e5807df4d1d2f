// Parameterised tests are named after their cases' own names.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vk::testing {

// A function object, so that INSTANTIATE_TEST_SUITE_P takes it for any case.
struct CaseNameOf {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};
inline constexpr CaseNameOf CaseName;

}  // namespace vk::testing
