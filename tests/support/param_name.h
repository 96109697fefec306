#pragma once

#include "support/printers.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::testing_support {

// Names a table row after its `name` field, so a failing row explains itself.
struct ParamName
{
    template<class T>
    std::string operator()(const ::testing::TestParamInfo<T> &row) const
    {
        return row.param.name;
    }
};

} // namespace korvane::testing_support
