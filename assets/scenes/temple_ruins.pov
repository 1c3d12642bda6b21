// Ruins of an ancient temple of light stone on a hazy summer afternoon.
// Left: a porch of six tall columns; middle: a wall with empty window
// openings and a dark tree before it; right: a small porch whose roof rests
// on standing female figures; in front: fallen blocks, dry grass, visitors.
//
// Rendered by make-assets at 300 x 199.

#version 3.7;

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  radiosity {
    pretrace_start 0.08
    pretrace_end 0.02
    count 60
    nearest_count 5
    error_bound 1.2
    recursion_limit 1
    low_error_factor 0.6
    gray_threshold 0.0
    brightness 0.8
    adc_bailout 0.02
  }
}

// ------------------------------------------------------------ camera, light

camera {
  perspective
  location <-0.5, 3.2, -31>
  look_at <0.0, 6.4, 0>
  angle 55
  right x * 300 / 199
}

// Low western sun, slightly warm, with a soft shadow edge.
light_source {
  <-900, 800, -520>
  color rgb <1.22, 1.14, 0.98>
  area_light <60, 0, 0>, <0, 0, 60>, 4, 4
  adaptive 1
  jitter
  circular
  orient
}

// Pale, hazy sky: whitish near the horizon, washed-out blue above, with a
// veil of thin high cloud.
sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.93, 0.92, 0.88>]
      [0.10 color rgb <0.86, 0.88, 0.89>]
      [0.35 color rgb <0.70, 0.78, 0.87>]
      [1.00 color rgb <0.56, 0.67, 0.82>]
    }
  }
  pigment {
    bozo
    turbulence 0.9
    omega 0.55
    octaves 6
    lambda 2.2
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.45 color rgbt <1, 1, 1, 1>]
      [0.75 color rgbt <0.97, 0.96, 0.94, 0.55>]
      [1.00 color rgbt <0.98, 0.97, 0.95, 0.35>]
    }
    scale <0.5, 0.07, 0.5>
  }
}

// Dusty air: the far side of the scene fades into the sky colour.
fog {
  fog_type 2
  distance 420
  color rgb <0.86, 0.87, 0.86>
  fog_offset 0
  fog_alt 12
}

// ------------------------------------------------------------ materials

#declare StoneColours = color_map {
  [0.00 color rgb <0.80, 0.75, 0.64>]
  [0.30 color rgb <0.88, 0.84, 0.74>]
  [0.55 color rgb <0.93, 0.90, 0.82>]
  [0.75 color rgb <0.84, 0.79, 0.68>]
  [0.90 color rgb <0.72, 0.66, 0.55>]
  [1.00 color rgb <0.90, 0.86, 0.76>]
}

// Weathered marble: broad mottling, fine grain and darker streaks.
#declare Stone = texture {
  pigment {
    granite
    turbulence 0.4
    color_map { StoneColours }
    scale 3.5
  }
  normal { granite 0.25 scale 0.6 }
  finish { ambient 0 diffuse 0.78 specular 0.04 roughness 0.2 }
}
texture {
  pigment {
    bozo
    turbulence 1.2
    color_map {
      [0.00 color rgbt <0.40, 0.36, 0.28, 0.35>]
      [0.18 color rgbt <0.50, 0.45, 0.36, 0.8>]
      [0.30 color rgbt <0.55, 0.50, 0.40, 1.0>]
      [0.80 color rgbt <1, 1, 1, 1>]
      [1.00 color rgbt <0.98, 0.95, 0.88, 0.6>]
    }
    scale <0.6, 2.5, 0.6>
  }
  finish { ambient 0 diffuse 0.78 }
}

// A slightly warmer stone for the fallen and scattered blocks.
#declare Block = texture {
  pigment {
    granite
    color_map {
      [0.0 color rgb <0.70, 0.65, 0.55>]
      [0.5 color rgb <0.86, 0.81, 0.70>]
      [1.0 color rgb <0.62, 0.57, 0.48>]
    }
    scale 2.0
  }
  normal { granite 0.45 scale 0.5 }
  finish { ambient 0 diffuse 0.75 }
}

// ------------------------------------------------------------ ground

// Dry summer grass and bare earth over a gently uneven field.
plane {
  y, 0
  texture {
    pigment {
      granite
      turbulence 0.6
      color_map {
        [0.00 color rgb <0.42, 0.36, 0.20>]
        [0.30 color rgb <0.62, 0.52, 0.28>]
        [0.55 color rgb <0.52, 0.46, 0.27>]
        [0.75 color rgb <0.36, 0.33, 0.20>]
        [1.00 color rgb <0.66, 0.57, 0.34>]
      }
      scale 2.5
    }
    normal { bumps 0.9 scale <0.05, 0.2, 0.05> }
    finish { ambient 0 diffuse 0.8 }
  }
  texture {
    pigment {
      bozo
      turbulence 0.8
      color_map {
        [0.0 color rgbt <0.66, 0.63, 0.56, 0.3>]
        [0.3 color rgbt <0.66, 0.63, 0.56, 1.0>]
        [0.7 color rgbt <0.30, 0.32, 0.18, 1.0>]
        [1.0 color rgbt <0.30, 0.32, 0.18, 0.5>]
      }
      scale 6
    }
    finish { ambient 0 diffuse 0.8 }
  }
}

// Tufts of dry grass: bunches of thin leaning blades over the foreground.
#declare R = seed(417);
#declare Tufts = union {
  #declare I = 0;
  #while (I < 3200)
    #declare PZ = -24 + 26 * pow(rand(R), 1.6);
    #declare PX = -24 + 48 * rand(R);
    #declare Straw = <0.70 + 0.18 * rand(R), 0.60 + 0.14 * rand(R),
                      0.34 + 0.12 * rand(R)>;
    #declare H = (0.18 + 0.30 * rand(R)) * (1.5 - 0.5 * (PZ + 24) / 26);
    union {
      #declare B = 0;
      #while (B < 9)
        cone {
          <0, 0, 0>, 0.025, <0, H * (0.7 + 0.3 * rand(R)), 0>, 0.0
          rotate <-40 + 80 * rand(R), 0, -40 + 80 * rand(R)>
        }
        #declare B = B + 1;
      #end
      translate <PX, 0, PZ>
      pigment { color rgb Straw }
      finish { ambient 0 diffuse 0.85 }
    }
    #declare I = I + 1;
  #end
}
object { Tufts }

// Low hills far away, almost lost in the haze.
union {
  sphere { <0, 0, 0>, 1 scale <160, 22, 40> translate <-140, -4, 420> }
  sphere { <0, 0, 0>, 1 scale <200, 30, 40> translate <120, -8, 480> }
  sphere { <0, 0, 0>, 1 scale <120, 14, 30> translate <-10, -3, 360> }
  pigment { color rgb <0.50, 0.52, 0.44> }
  normal { granite 0.6 scale 8 }
  finish { ambient 0 diffuse 0.7 }
}

// ------------------------------------------------------------ building parts

#macro Column(H, Rad, Broken)
  union {
    cylinder { <0, 0, 0>, <0, 0.35, 0>, Rad * 1.25 }
    difference {
      cone { <0, 0.35, 0>, Rad, <0, H - 0.7, 0>, Rad * 0.84 }
      // Flutes as shallow vertical grooves.
      #declare F = 0;
      #while (F < 20)
        cylinder {
          <0, 0.5, 0>, <0, H - 0.8, 0>, Rad * 0.12
          translate <Rad * 0.98, 0, 0>
          rotate y * F * 18
        }
        #declare F = F + 1;
      #end
      #if (Broken > 0)
        plane { y, 0 rotate <12, 0, 20> translate y * Broken inverse }
      #end
    }
    #if (Broken = 0)
      // Capital: a moulding with a flat slab over it.
      cone { <0, H - 0.7, 0>, Rad * 0.84, <0, H - 0.35, 0>, Rad * 1.3 }
      box { <-Rad * 1.45, H - 0.35, -Rad * 1.45>, <Rad * 1.45, H, Rad * 1.45> }
    #end
    texture { Stone }
  }
#end

// Left porch: six columns under a broken entablature, on a stepped base.
#declare ColH = 12.5;
#declare Porch = union {
  box { <-9.6, 0, -3.0>, <2.2, 0.5, 3.8> texture { Block } }
  box { <-9.2, 0.5, -2.6>, <1.8, 1.0, 3.4> texture { Stone } }
  #declare I = 0;
  #while (I < 6)
    object { Column(ColH, 0.62, 0) translate <-8.2 + I * 1.9, 1.0, -1.6> }
    #declare I = I + 1;
  #end
  // The side columns behind, two of them left standing.
  object { Column(ColH, 0.62, 0) translate <-8.2, 1.0, 2.3> }
  object { Column(ColH, 0.62, 7.5) translate <1.55, 1.0, 2.3> }
  // Architrave and frieze, broken off towards the right.
  difference {
    union {
      box { <-9.0, 0, -2.5>, <1.0, 1.2, 3.2> }
      box { <-9.1, 1.2, -2.6>, <0.5, 2.3, 3.2> }
      box { <-9.4, 2.3, -2.9>, <-0.4, 2.7, 3.2> }
      // Triglyph-like grooves across the frieze.
      #declare J = 0;
      #while (J < 12)
        box { <-8.9 + J * 0.8, 1.3, -2.66>, <-8.6 + J * 0.8, 2.2, -2.58> }
        #declare J = J + 1;
      #end
    }
    box { <-2.0, -1, -4>, <3, 4, 4> rotate z * 38 translate <0.6, 1.4, 0> }
    translate y * (ColH + 1.0)
  }
  texture { Stone }
}
object { Porch scale 0.95 translate <-6.3, 0, 3.5> }

// Middle: a long wall of stone courses with empty window openings.
#declare WallCourses = texture {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.62, 0.57, 0.47>]
      [0.04 color rgb <0.84, 0.80, 0.70>]
      [0.96 color rgb <0.88, 0.84, 0.74>]
      [1.00 color rgb <0.62, 0.57, 0.47>]
    }
    scale 0.8
  }
  normal { granite 0.3 scale 0.7 }
  finish { ambient 0 diffuse 0.76 }
}
texture {
  pigment {
    granite
    turbulence 0.5
    color_map {
      [0.0 color rgbt <0.55, 0.50, 0.40, 0.5>]
      [0.5 color rgbt <1, 1, 1, 1>]
      [1.0 color rgbt <0.95, 0.92, 0.85, 0.6>]
    }
    scale 3
  }
  finish { ambient 0 diffuse 0.76 }
}

#declare Wall = difference {
  union {
    box { <-5.5, 0, 0>, <9.0, 8.0, 1.6> }
    // Broken top courses, uneven.
    box { <-5.5, 8.0, 0>, <0.5, 8.8, 1.6> }
    box { <-5.5, 8.8, 0>, <-2.4, 9.6, 1.6> }
    box { <2.5, 8.0, 0>, <6.2, 8.8, 1.6> }
  }
  #declare W = 0;
  #while (W < 4)
    box { <-4.2 + W * 3.4, 3.2, -1>, <-2.6 + W * 3.4, 6.0, 3> }
    #declare W = W + 1;
  #end
  // A doorway.
  box { <-0.2, 0.0, -1>, <1.6, 2.6, 3> }
  texture { WallCourses }
}
object { Wall translate <-0.5, 0, 8.5> }

// Low foundations behind the wall.
box { <-6, 0, 14>, <12, 1.6, 15> texture { Block } }

// Dark green tree before the wall: an irregular cloud of leafy clumps.
#declare Leaves = texture {
  pigment {
    granite
    color_map {
      [0.0 color rgb <0.02, 0.06, 0.02>]
      [0.5 color rgb <0.05, 0.13, 0.04>]
      [1.0 color rgb <0.10, 0.19, 0.06>]
    }
    scale 0.4
  }
  normal { granite 2.2 scale 0.09 }
  finish { ambient 0 diffuse 0.7 specular 0.05 }
}
#declare RT = seed(12);
#declare Tree = union {
  cone { <0, 0, 0>, 0.35, <0, 3.5, 0>, 0.2
         pigment { color rgb <0.25, 0.19, 0.13> } }
  blob {
    threshold 0.5
    #declare K = 0;
    #while (K < 160)
      #declare A = 2 * pi * rand(RT);
      #declare Hy = 2.4 + 5.6 * rand(RT);
      #declare Rr = 2.3 * sin(pi * (Hy - 2.0) / 6.3) * (0.5 + 0.5 * rand(RT));
      sphere { <Rr * cos(A), Hy, Rr * sin(A) * 0.7>, 0.55 + 0.45 * rand(RT), 1 }
      #declare K = K + 1;
    #end
    texture { Leaves }
  }
}
object { Tree translate <2.6, 0, 3.0> }

// A second, smaller dark bush at the foot of the wall.
object { Tree scale <0.7, 0.45, 0.7> rotate y * 70 translate <-1.6, 0, 6.0> }

// Right: a small porch on a high base, its roof carried by four standing
// female figures in long draped robes.
#macro Maiden(Sd)
  #local RM = seed(Sd);
  union {
    box { <-0.45, 0, -0.45>, <0.45, 0.35, 0.45> }
    // Robe: a slightly flared, finely folded skirt.
    difference {
      cone { <0, 0.35, 0>, 0.52, <0, 2.0, 0>, 0.36 }
      #local F = 0;
      #while (F < 14)
        cylinder { <0, 0.4, 0>, <0, 1.9, 0>, 0.05
                   translate <0.49, 0, 0> rotate y * (F * 25.7 + 5 * rand(RM)) }
        #local F = F + 1;
      #end
    }
    // Bent knee of the relaxed leg showing through the robe.
    sphere { <0.16, 1.25, -0.22>, 0.22 }
    // Torso and shoulders.
    sphere { <0, 0, 0>, 1 scale <0.38, 0.6, 0.26> translate y * 2.45 }
    sphere { <0, 0, 0>, 1 scale <0.44, 0.16, 0.26> translate y * 2.85 }
    // Arms hanging by the sides.
    cylinder { <-0.42, 2.8, 0>, <-0.40, 1.95, 0.02>, 0.09 }
    cylinder { <0.42, 2.8, 0>, <0.40, 1.95, 0.02>, 0.09 }
    // Neck, head with hair, and the basket-like capital on the head.
    cylinder { <0, 2.9, 0>, <0, 3.15, 0>, 0.1 }
    sphere { <0, 3.32, 0>, 0.2 scale <1, 1.15, 1> }
    sphere { <0, 3.36, 0.06>, 0.21 }
    cylinder { <0, 3.5, 0>, <0, 3.7, 0>, 0.24 }
    cone { <0, 3.7, 0>, 0.24, <0, 3.85, 0>, 0.36 }
    box { <-0.4, 3.85, -0.4>, <0.4, 4.0, 0.4> }
    texture { Stone }
  }
#end

#declare MaidenPorch = union {
  // High base with courses.
  box { <-0.3, 0, -0.3>, <6.3, 2.6, 4.3> texture { WallCourses } }
  box { <-0.45, 2.6, -0.45>, <6.45, 2.85, 4.45> texture { Stone } }
  object { Maiden(3) translate <0.6, 2.85, 0.3> }
  object { Maiden(5) translate <2.2, 2.85, 0.3> }
  object { Maiden(8) translate <3.8, 2.85, 0.3> }
  object { Maiden(13) translate <5.4, 2.85, 0.3> }
  object { Maiden(21) translate <0.6, 2.85, 3.6> }
  object { Maiden(34) translate <5.4, 2.85, 3.6> }
  // Roof: architrave with a row of small blocks and a flat cornice.
  box { <-0.1, 6.85, -0.1>, <6.1, 7.4, 4.1> texture { Stone } }
  #declare D = 0;
  #while (D < 20)
    box { <0.0 + D * 0.31, 7.4, -0.12>, <0.18 + D * 0.31, 7.6, 4.1>
          texture { Stone } }
    #declare D = D + 1;
  #end
  box { <-0.35, 7.6, -0.35>, <6.35, 8.0, 4.35> texture { Stone } }
}
object { MaidenPorch translate <9.3, 0, 3.8> }

// Back wall of the building to the right of the small porch.
box { <9.0, 0, 8.0>, <22, 6.0, 9.6> texture { WallCourses } }

// ------------------------------------------------------------ foreground

#declare RB = seed(2024);
#macro StoneBlock(Sx, Sy, Sz, Px, Pz, Ry)
  box {
    <-Sx / 2, 0, -Sz / 2>, <Sx / 2, Sy, Sz / 2>
    rotate <rand(RB) * 4 - 2, Ry, rand(RB) * 4 - 2>
    translate <Px, -0.05, Pz>
    texture { Block translate <Px * 3, 0, Pz * 7> }
  }
#end

StoneBlock(2.2, 0.9, 1.1, -13.5, -9.0, 12)
StoneBlock(1.6, 0.7, 1.2, -10.8, -12.5, -20)
StoneBlock(2.8, 1.1, 1.4, -5.0, -7.5, 5)
StoneBlock(1.2, 0.6, 1.0, -6.8, -14.0, 40)
StoneBlock(1.8, 0.8, 0.9, 2.0, -10.0, -8)
StoneBlock(2.4, 1.0, 1.3, 6.5, -6.5, 18)
StoneBlock(1.4, 0.7, 1.4, 9.0, -13.0, -30)
StoneBlock(2.0, 0.9, 1.0, 14.0, -9.5, 10)
StoneBlock(1.0, 0.5, 0.8, 11.5, -17.0, 25)
StoneBlock(1.7, 0.6, 1.1, -1.5, -16.5, -12)
StoneBlock(3.0, 1.2, 1.5, 18.5, -4.0, 0)
// Smaller broken stones lying about.
#declare RS = seed(99);
#declare K = 0;
#while (K < 60)
  #declare Px = -22 + 44 * rand(RS);
  #declare Pz = -20 + 22 * rand(RS);
  #declare Sz = 0.15 + 0.45 * rand(RS);
  box {
    <-Sz, 0, -Sz * 0.7>, <Sz, Sz * 0.8, Sz * 0.7>
    rotate <20 * rand(RS) - 10, 360 * rand(RS), 20 * rand(RS) - 10>
    translate <Px, -0.05, Pz>
    texture { Block translate <K * 5, 0, 0> }
  }
  #declare K = K + 1;
#end

// A fallen column drum, half sunk in the grass.
cylinder { <0, 0, 0>, <1.1, 0, 0>, 0.62
           rotate y * 30 translate <-8.5, 0.42, -4.5> texture { Stone } }
cylinder { <0, 0, 0>, <0.9, 0, 0>, 0.62
           rotate y * -50 translate <4.0, 0.42, -2.0> texture { Stone } }

// A few visitors walking about, in summer clothes.
#macro Visitor(Shirt, Trousers, Px, Pz, Ry, Sc)
  union {
    cylinder { <-0.11, 0, 0>, <-0.1, 0.85, 0>, 0.085 pigment { Trousers } }
    cylinder { <0.11, 0, 0.05>, <0.1, 0.85, 0>, 0.085 pigment { Trousers } }
    sphere { <0, 0, 0>, 1 scale <0.26, 0.42, 0.16> translate y * 1.2
             pigment { Shirt } }
    cylinder { <-0.27, 1.45, 0>, <-0.3, 0.85, 0.05>, 0.06 pigment { Shirt } }
    cylinder { <0.27, 1.45, 0>, <0.3, 0.85, -0.05>, 0.06 pigment { Shirt } }
    sphere { <0, 1.76, 0>, 0.13 pigment { color rgb <0.62, 0.45, 0.34> } }
    sphere { <0, 1.80, 0.03>, 0.13 pigment { color rgb <0.18, 0.13, 0.09> } }
    finish { ambient 0 diffuse 0.75 }
    scale Sc
    rotate y * Ry
    translate <Px, 0, Pz>
  }
#end

Visitor(color rgb <0.75, 0.12, 0.10>, color rgb <0.20, 0.22, 0.35>, -3.2, -8.0, 20, 1.0)
Visitor(color rgb <0.92, 0.92, 0.90>, color rgb <0.55, 0.48, 0.36>, -2.3, -7.6, -10, 0.95)
Visitor(color rgb <0.18, 0.35, 0.62>, color rgb <0.15, 0.15, 0.17>, 8.2, -3.5, 60, 1.0)
Visitor(color rgb <0.85, 0.72, 0.25>, color rgb <0.28, 0.30, 0.40>, -15.5, -1.5, 0, 1.0)
Visitor(color rgb <0.30, 0.50, 0.32>, color rgb <0.70, 0.66, 0.55>, 12.4, -11.0, -30, 1.0)
