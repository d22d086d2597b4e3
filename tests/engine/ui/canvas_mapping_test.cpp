// Virtual interface pixels to device pixels, with letterboxing for windows of other shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/ui/ViewMapping.h"

namespace eng {
namespace {

struct MappingCase {
    int w, h;
    float scale;
    DeviceRect viewport;
    Vec2 point, device;   // a virtual point and where it lands
};

TEST(CanvasMapping, PointsLandWhereExpectedAndMapBack) {
    const float tall = 959.0f / 2;
    const MappingCase cases[] = {
        {540, 959, 1, {0, 0, 540, 959}, {0, 0}, {270, tall}},                 // centre
        {540, 959, 1, {0, 0, 540, 959}, {-270, tall}, {0, 0}},                // top-left corner
        {540, 959, 1, {0, 0, 540, 959}, {270, -tall}, {540, 959}},            // bottom-right
        {540, 959, 1, {0, 0, 540, 959}, {100, 200}, {370, tall - 200}},       // y points up
        {1080, 1918, 2, {0, 0, 1080, 1918}, {-270, tall}, {0, 0}},            // same shape, twice the size
        {1080, 1918, 2, {0, 0, 1080, 1918}, {10, -10}, {560, 979}},
        {1080, 959, 1, {270, 0, 540, 959}, {-270, tall}, {270, 0}},           // wide: bars left and right
        {540, 1918, 1, {0, tall, 540, 959}, {270, -tall}, {540, 959 + tall}}, // tall: bars above and below
        {959, 1080, 1080 / 959.0f, {(959 - 540 * 1080 / 959.0f) / 2, 0, 540 * 1080 / 959.0f, 1080},
         {0, 0}, {479.5f, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " point " << c.point.x << "," << c.point.y);
        ViewMapping m(c.w, c.h);
        EXPECT_FLOAT_EQ(m.scale(), c.scale);
        EXPECT_NEAR(m.viewport().x, c.viewport.x, 1e-3);
        EXPECT_NEAR(m.viewport().y, c.viewport.y, 1e-3);
        EXPECT_NEAR(m.viewport().w, c.viewport.w, 1e-3);
        EXPECT_NEAR(m.viewport().h, c.viewport.h, 1e-3);
        Vec2 d = m.toDevice(c.point);
        EXPECT_NEAR(d.x, c.device.x, 1e-3);
        EXPECT_NEAR(d.y, c.device.y, 1e-3);
        Vec2 back = m.toVirtual(d);
        EXPECT_NEAR(back.x, c.point.x, 1e-3);
        EXPECT_NEAR(back.y, c.point.y, 1e-3);
    }
}

TEST(CanvasMapping, RectsKeepTheirCentreAndScale) {
    ViewMapping m(1080, 959);  // scale 1, bars of 270 on each side
    DeviceRect r = m.toDeviceRect({0, 0, 100, 50});
    EXPECT_FLOAT_EQ(r.x, 540 - 50);
    EXPECT_FLOAT_EQ(r.y, 959.0f / 2 - 25);
    EXPECT_FLOAT_EQ(r.w, 100);
    EXPECT_FLOAT_EQ(r.h, 50);
}

TEST(CanvasMapping, DegenerateDeviceSizesStayFinite) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, 100}, std::pair{1, 1}}) {
        ViewMapping m(w, h);
        EXPECT_GT(m.scale(), 0);
        Vec2 v = m.toVirtual({0, 0});
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
}

}  // namespace
}  // namespace eng
