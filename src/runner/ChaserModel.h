#pragma once
// The chase, made in code: the guard (a runner-like blocky figure "Body" in a navy uniform
// under a hi-vis vest with reflective bands, a peaked cap, a torch in his right hand and a
// whistle at his collar) with his dog "Dog" running at his right side (a tan shepherd with a
// dark saddle, a red collar and named bones Torso, Neck, Head, Tail, LegFL, LegFR, LegBL,
// LegBR that the chaser's clips animate), and the police car parked on the menu. All stand on
// y = 0 facing +z.
class GameObject;
class World;

class ChaserModel {
public:
    // The guard and the dog as two children of `parent`, "Body" and "Dog".
    static void BuildChaser(World& world, GameObject* parent);
    // The police car as a child "Car" of `parent`: about 2 wide, 1.6 high and 4.4 long.
    static GameObject* BuildPoliceCar(World& world, GameObject* parent);
};
