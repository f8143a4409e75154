#pragma once

#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/model/random_source.h"

#include <gtest/gtest.h>

// Every test starts from the launch state with a seeded random source.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data::reset();
        resetTaskManager();
        RandomSource::seed(20261215);
    }
    void TearDown() override {
        Data::reset();
        resetTaskManager();
    }
};
