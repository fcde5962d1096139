/*
 * Checks direct steps, tweens and gravity of the movement part. Each test builds an actor, lets
 * simulated time pass where the motion needs it, and compares the position reached.
 */
#include "actors/ActorTest.h"
#include "actors/movement/MovementComponent.h"
#include "engine/physics/CharacterController.h"

namespace {

using MovementComponentTest = ActorTest;

TEST_F(MovementComponentTest, StepsInItsOwnAxesAndNeverPastAPoint) {
  Actor& actor = MakeActor<MovementComponent>();
  IMovementComponent& movement = actor.MovementComponent();
  RunFrames();
  // An input this small counts as standing still.
  movement.MoveDirection({0.005f, 0, 0});
  EXPECT_FALSE(movement.IsMoving());
  // After a quarter turn about z the actor's own x axis points along the world's y, where the next
  // step must show.
  actor.Trans().SetEulerAngles({0, 0, 90});
  movement.MoveDirection({2, 0, 0});
  EXPECT_NEAR(actor.Trans().Position().y, 20 * kFrame, 1e-4f);
  movement.MoveTo({0, 0.3f, 0});
  movement.Lock(true);
  movement.MoveTo({9, 9, 9});
  // The first `MoveTo` lands exactly on its point, and the second changes nothing because of the
  // lock.
  EXPECT_EQ(actor.Trans().Position(), Vec3(0, 0.3f, 0));
}

TEST_F(MovementComponentTest, AStoppedTweenDoesNotComplete) {
  Actor& actor = MakeActor<MovementComponent>();
  bool isDone = false;
  actor.MovementComponent().MoveTweeningBaseSpeed_X(
      10, 4, [&] { isDone = true; }, false, Ease::Linear);
  RunSeconds(1);
  actor.MovementComponent().StopMove();
  // At a speed of 4 the way to 10 takes 2.5 s. These 2 s bring the total to 3 s, so a tween that
  // had gone on would have completed.
  RunSeconds(2);
  EXPECT_NEAR(actor.Trans().Position().x, 4, 0.1f);
  EXPECT_FALSE(isDone || actor.MovementComponent().Moving());
}

TEST_F(MovementComponentTest, GravityBringsItToRestOnTheGround) {
  auto& ground = Make<BoxCollider>();
  ground.transform().SetPosition({0, -5, 0});
  Actor& actor = MakeActor([](SceneObject& body) {
    auto& movement = body.Add<MovementComponent>();
    movement.characterController = body.Add<CharacterController>();
    movement.groundCheckPoint = body.transform();
    movement.isPhysic = movement.useGravity = true;
  });
  RunSeconds(2);
  // The accepted heights, from -4.25 to -3.25, lie above the middle of the ground at -5.
  EXPECT_NEAR(actor.Trans().Position().y, -3.75f, 0.5f);
}

}  // namespace
