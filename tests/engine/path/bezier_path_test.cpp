/*
 * Checks a path of joined cubic curves that is walked by distance rather than by curve parameter.
 * The expected values come from shapes whose answers are known by hand: straight lines, a quarter
 * circle and a bend. Points are listed as a start followed by three for each segment, so n
 * segments take 3n + 1 of them. The tolerances leave room for lengths and closest points being
 * approximated.
 */
#include "engine/path/bezier_path.h"

#include <gtest/gtest.h>

namespace {

TEST(BezierPath, AStraightPathIsMeasuredAndWalkedEvenly) {
    // Handles bunched near the ends make the parameter run unevenly; distance must not.
    const BezierPath path({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 10}});
    EXPECT_NEAR(path.Length(), 10, 1e-3f);
    // At parameter 0.5 this curve is only at z = 2.375, while half its length is z = 5, so using
    // the parameter as distance would fail here.
    for (float distance : {0.0f, 2.5f, 5.0f, 9.0f, 10.0f}) EXPECT_NEAR(path.PointAt(distance).z, distance, 0.02f);
    // Distances outside the path are held at its ends.
    EXPECT_EQ(path.PointAt(-3), Vec3(0));
    EXPECT_NEAR(path.PointAt(30).z, 10, 1e-4f);
    EXPECT_NEAR(Angle(path.RotationAt(4), NoRotation), 0, 0.01f);
}

TEST(BezierPath, AQuarterCircleOfTwoSegmentsTurnsRight) {
    // Each segment is a circle's eighth of radius 10, from heading +z to heading +x.
    const float r = 10, k = 4.0f / 3 * std::tan(Pi / 16);
    // The circle's centre is (10, 0, 0), which puts this point at about (2.93, 0, 7.07).
    const Vec3 middle(r - r * std::cos(Pi / 4), 0, r * std::sin(Pi / 4));
    const Vec3 middleDirection(std::sin(Pi / 4), 0, std::cos(Pi / 4));
    // Seven points for two segments; the middle one ends the first and starts the second. Handles
    // on one line through it keep the heading smooth there.
    const BezierPath path({{0, 0, 0},
                           {0, 0, k * r},
                           middle - middleDirection * (k * r),
                           middle,
                           middle + middleDirection * (k * r),
                           {r - k * r, 0, r},
                           {r, 0, r}});
    EXPECT_EQ(path.SegmentCount(), 2);
    EXPECT_NEAR(path.Length(), Pi * r / 2, 0.01f);
    EXPECT_NEAR(glm::distance(path.PointAt(path.Length() / 2), middle), 0, 0.01f);
    // Points between the ends and the joint must also keep the radius from the centre.
    for (float share : {0.1f, 0.3f, 0.7f, 0.9f})
        EXPECT_NEAR(glm::distance(path.PointAt(path.Length() * share), Vec3(r, 0, 0)), r, 0.01f) << share;
    EXPECT_NEAR(ToEuler(path.RotationAt(path.Length())).y, 90, 0.1f);
    EXPECT_NEAR(ToEuler(path.RotationAt(path.Length() / 2)).y, 45, 0.1f);
}

TEST(BezierPath, TooFewPointsMakeAnEmptyPath) {
    const BezierPath path({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(path.SegmentCount(), 0);
    EXPECT_EQ(path.Length(), 0);
    // Even without a segment the first point is the answer, and the direction falls back to
    // forward.
    EXPECT_EQ(path.PointAt(1), Vec3(1, 2, 3));
    EXPECT_EQ(path.DirectionAt(1), Axes::Forward);
}

TEST(BezierPath, FindsTheClosestPointAlongItsLength) {
    // A bend: 10 m straight along +z, then a quarter turn to +x; the handles sit unevenly on purpose.
    const BezierPath path({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 0, 10}, {0, 0, 15}, {0, 0, 15}, {5, 0, 15}});
    // The result is the distance along the path, 4, not the gap of 3 to the point.
    EXPECT_NEAR(path.ClosestDistance({3, 0, 4}), 4, 0.02f) << "beside the straight, square across to it";
    EXPECT_NEAR(path.ClosestDistance({0, 0, -5}), 0, 1e-4f) << "before the start";
    EXPECT_NEAR(path.ClosestDistance({20, 0, 15}), path.Length(), 1e-4f) << "beyond the end";
    EXPECT_NEAR(path.ClosestTime({20, 0, 15}), 1, 1e-5f);
    // Time is the share of the length, so multiplying by the length gives the distance back.
    EXPECT_NEAR(path.ClosestTime({3, 0, 4}) * path.Length(), 4, 0.02f);
    for (float distance : {12.0f, 14.0f, 16.0f}) {
        const Vec3 onPath = path.PointAt(distance);
        EXPECT_NEAR(path.ClosestDistance(onPath), distance, 0.02f) << distance;
        // The path lies flat at y = 0, so lifting the point by 0.5 must not change which point is
        // closest.
        EXPECT_NEAR(glm::distance(path.ClosestPoint(onPath + Vec3(0, 0.5f, 0)), onPath), 0, 0.02f) << distance;
    }
    // An empty path has no length to divide by and answers 0.
    EXPECT_EQ(BezierPath().ClosestTime({1, 1, 1}), 0);
}

TEST(BezierPath, AnAppendedSegmentJoinsTheEndAndIsMeasuredLikeTheRest) {
    // Four points make the one segment; the fifth is too few for another.
    BezierPath grown({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {9, 9, 9}});
    grown.AppendSegment({0, 0, 4}, {0, 0, 5}, {0, 0, 6});
    const BezierPath whole({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}});
    EXPECT_EQ(grown.Points(), whole.Points()) << "the loose point past the last segment is dropped";
    EXPECT_NEAR(grown.Length(), whole.Length(), 1e-5f);
    // Lies in the appended segment, which runs from 3 to 6.
    EXPECT_NEAR(grown.PointAt(4.5f).z, 4.5f, 0.02f);
    EXPECT_NEAR(grown.ClosestDistance({1, 0, 5}), 5, 0.02f);

    BezierPath fromNothing;
    fromNothing.AppendSegment({0, 0, 1}, {0, 0, 2}, {0, 0, 3});
    EXPECT_NEAR(fromNothing.Length(), 3, 1e-3f) << "an empty path starts at the origin";
}

}  // namespace
