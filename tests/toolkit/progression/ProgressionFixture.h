#pragma once

#include <gmock/gmock.h>

#include "platform/SceneObject.h"
#include "tests/support/Driver.h"
#include "toolkit/data/LoadConfig.h"

/// A running application in which a test authors configuration as a game would: in a content file.
class ProgressionFixture : public testing::Test {
protected:
    ProgressionFixture() { app.Start(); }

    template <class Config>
    std::shared_ptr<const Config> Author(std::string a_json) {
        app.ContentFiles().Override("config.json", std::move(a_json));
        return Orlix::LoadConfig<Config>("config.json");
    }

    /// A component on an object of its own.
    template <class T>
    static T& Make() {
        return SceneObject::Create("Object").Add<T>();
    }

    Driver app;
};
