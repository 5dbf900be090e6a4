/*
 * Checks the vector and quaternion functions that scripts call, mostly with numbers whose results
 * are exact.
 */
#include "platform/engine/math/vector2.h"
#include "script-host/libraries/host_vector3.h"
#include "script-host/libraries/lua_quaternion.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

using Values = test::LibraryTest;

TEST_F(Values, Vectors) {
  vm.Publish<Vector2, Vector3>();
  HostVector3::RegisterToLua(vm.lua());
  vm.Run(R"(V = HostVector3  v2, v3 = V.GetVector2, V.Create
            function xy(v) return V.x2(v), V.y2(v) end
            function xyz(v) return V.x(v), V.y(v), V.z(v) end
            copy = V.Vector3(v3(1, 2, 3)))");
  // Lengths come out whole, as 4 + 9 + 36 is 49, and directions run from the first point to the
  // second: (4,5) less (1,1) is (3,4). A vector of no or tiny length normalizes to zero instead of
  // dividing by it. Angles carry no sign, and equality forgives a difference of 0.000001 but not
  // 0.0001.
  ExpectResults({
      {"copy.x, copy.y, copy.z", "1,2,3"},
      {"V.GetMagnitude(v3(2, 3, 6))", "7"},
      {"xy(V.Normalize(v2(0, 0)))", "0,0"},
      {"xyz(V.NormalizeVector3(v3(0.000001, 0, 0)))", "0,0,0"},
      {"xyz(V.NormalizeVector3(v3(0, 0, -4)))", "0,0,-1"},
      {"V.Angle(v2(0, 0), v2(1, 0)), V.Angle(v2(1, 0), v2(-1, 0)), V.Angle(v2(1, 0), v2(0, -1))",
       "0,180,90"},
      {"V.EqualVector2(V.Rotate(v2(1, 0), 90), v2(0, 1))", "true"},
      {"V.Equal(v3(1, 2, 3), v3(1, 2, 3.000001)), V.Equal(v3(1, 2, 3), v3(1, 2, 3.0001))",
       "true,false"},
      {"V.GetV2DisSqr(v2(1, 1), v2(4, 5)), V.GetV2Dis(v2(1, 1), v2(4, 5))", "25,5"},
      {"V.DotVector2(v2(1, 2), v2(3, 4)), xy(V.GetDir(v2(1, 1), v2(4, 5)))", "11,3,4"},
      {"xy(V.GetNormalizeDir(v2(1, 1), v2(1, -5)))", "0,-1"},
  });
  ExpectErrors({"V.x(v2(1, 2))", "V.Normalize(v3(1, 2, 3))", "V.Equal(nil, 1)"});
}

TEST_F(Values, RotationsAreOnlyCarried) {
  vm.Publish<Quaternion>();
  LuaQuaternion::RegisterToLua(vm.lua());
  vm.Run("Q = LuaQuaternion  q = Q.Create(1, 2, 3, 4)");
  // The quaternion (0,0,0,-1) describes the same rotation as the identity, yet is not equal to it
  // here. Members are out of a script's reach, so q.get_x raises; the brackets round pcall keep
  // its first result and drop the error text.
  ExpectResults({
      {"Q.x(q), Q.y(q), Q.z(q), Q.w(q)", "1,2,3,4"},
      {"Q.Equal(Q.Identity(), Q.Euler(0, 0, 0)), Q.Equal(Q.Identity(), Q.Create(0, 0, 0, -1))",
       "true,false"},
      {"(pcall(function() return q.get_x end))", "false"},
  });
  EXPECT_EQ(vm.Eval<Quaternion>("Q.Euler(10, 20, 30)"), Quaternion::Euler(10, 20, 30));
}

}  // namespace
}  // namespace client
