// A rocky hill crowned by the ruin of a classical temple, seen from the
// plain below on a clear day with white clouds. A ruined wall with tall
// arched openings stands on the slope; dark trees fill the foreground.
//
// Rendered by make-assets at 300 x 214.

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
  location <-12, 9, -100>
  look_at <-9, 16.5, 0>
  angle 50
  right x * 300 / 214
}

light_source {
  <-1200, 1300, -900>
  color rgb <1.25, 1.18, 1.04>
  area_light <80, 0, 0>, <0, 0, 80>, 4, 4
  adaptive 1
  jitter
  circular
  orient
}

// Deep blue overhead, paler near the horizon, with heaps of white cloud.
sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.72, 0.80, 0.90>]
      [0.12 color rgb <0.45, 0.62, 0.86>]
      [0.40 color rgb <0.22, 0.42, 0.78>]
      [1.00 color rgb <0.12, 0.28, 0.66>]
    }
  }
  // Shaded undersides of the clouds.
  pigment {
    bozo
    turbulence 0.75
    omega 0.5
    octaves 7
    lambda 2.4
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.52 color rgbt <1, 1, 1, 1>]
      [0.62 color rgbt <0.70, 0.72, 0.78, 0.3>]
      [1.00 color rgbt <0.62, 0.64, 0.70, 0.0>]
    }
    scale <0.28, 0.09, 0.28>
    translate <0.02, -0.012, 0>
  }
  // Sunlit tops of the clouds, a little above the shaded layer.
  pigment {
    bozo
    turbulence 0.75
    omega 0.5
    octaves 7
    lambda 2.4
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.55 color rgbt <1, 1, 1, 1>]
      [0.66 color rgbt <0.98, 0.98, 0.97, 0.2>]
      [1.00 color rgbt <1.0, 1.0, 1.0, 0.0>]
    }
    scale <0.28, 0.09, 0.28>
  }
}

// Light haze lying over the plain.
fog {
  fog_type 2
  distance 500
  color rgb <0.74, 0.80, 0.88>
  fog_offset 0
  fog_alt 6
}

// ------------------------------------------------------------ hill

// Shape of the hill in the unit square: a flat rock top, cliffs around it
// and broken slopes running down to the plain.
#declare HillNoise = function { pattern { wrinkles scale 0.07 } }
#declare HillFine = function { pattern { granite scale 0.25 } }
#declare HillBig = function { pattern { bozo turbulence 0.6 scale 0.18 } }
#declare HillRim = function { pattern { bozo turbulence 0.8 scale 0.06 } }
#declare HillShape = function(u, v) {
  max(0, min(0.86,
      max(0.95 * pow(max(0, 1 - sqrt(u * u + v * v * 2.2)
                            - 0.25 * (HillBig(u * 1.3 + 5, v, 0) - 0.5)), 1.3),
          0.86 * min(1, max(0, (0.47 - sqrt(u * u + v * v * 3.0)
                                - 0.22 * (HillBig(u, v, 0) - 0.5)
                                - 0.10 * (HillRim(u, v, 0) - 0.5)) / 0.12)))
      + 0.12 * (HillNoise(u, v, 0) - 0.5)
      + 0.05 * (HillFine(u, v, 0) - 0.5)))
}

// Limestone of the cliffs: mottled grey and ochre with dark streaks
// running down the faces.
#declare RockTex = texture {
  pigment {
    granite
    turbulence 0.5
    color_map {
      [0.00 color rgb <0.56, 0.50, 0.40>]
      [0.35 color rgb <0.70, 0.64, 0.52>]
      [0.60 color rgb <0.50, 0.46, 0.40>]
      [0.85 color rgb <0.76, 0.70, 0.58>]
      [1.00 color rgb <0.42, 0.38, 0.32>]
    }
    scale 4
  }
  normal { granite 0.9 scale 1.5 }
  finish { ambient 0 diffuse 0.72 }
}
texture {
  pigment {
    bozo
    turbulence 0.3
    color_map {
      [0.00 color rgbt <0.30, 0.27, 0.22, 0.3>]
      [0.30 color rgbt <0.30, 0.27, 0.22, 1.0>]
      [0.75 color rgbt <0.85, 0.80, 0.70, 1.0>]
      [1.00 color rgbt <0.85, 0.80, 0.70, 0.5>]
    }
    scale <1.5, 9, 1.5>
  }
  finish { ambient 0 diffuse 0.72 }
}
#declare ScrubTex = texture {
  pigment {
    granite
    color_map {
      [0.00 color rgb <0.20, 0.24, 0.10>]
      [0.40 color rgb <0.36, 0.36, 0.18>]
      [0.70 color rgb <0.52, 0.46, 0.28>]
      [1.00 color rgb <0.14, 0.20, 0.08>]
    }
    scale 1.5
  }
  normal { granite 1.0 scale 0.6 }
  finish { ambient 0 diffuse 0.72 }
}

#declare Hill = height_field {
  function 400, 400 { HillShape(x * 2 - 1, y * 2 - 1) }
  smooth
  translate <-0.5, 0, -0.5>
  scale <140, 34, 110>
  translate <0, 0, 20>
  texture {
    slope y
    texture_map {
      [0.00 RockTex]
      [0.66 RockTex]
      [0.74 ScrubTex]
      [1.00 ScrubTex]
    }
  }
}
object { Hill }

#declare TopY = 34 * 0.86;

// The plain around the hill.
plane {
  y, 0
  texture {
    pigment {
      granite
      color_map {
        [0.0 color rgb <0.30, 0.32, 0.16>]
        [0.5 color rgb <0.46, 0.42, 0.24>]
        [1.0 color rgb <0.24, 0.28, 0.12>]
      }
      scale 6
    }
    finish { ambient 0 diffuse 0.7 }
  }
}

// ------------------------------------------------------------ temple

#declare Marble = texture {
  pigment {
    granite
    turbulence 0.4
    color_map {
      [0.00 color rgb <0.82, 0.76, 0.64>]
      [0.50 color rgb <0.92, 0.88, 0.78>]
      [1.00 color rgb <0.74, 0.68, 0.56>]
    }
    scale 2
  }
  normal { granite 0.2 scale 0.4 }
  finish { ambient 0 diffuse 0.8 }
}

#macro Col(H, Rad, Broken)
  union {
    cylinder { <0, 0, 0>, <0, 0.2, 0>, Rad * 1.2 }
    #if (Broken > 0)
      cone { <0, 0, 0>, Rad, <0, Broken, 0>, Rad * 0.9 }
    #else
      cone { <0, 0, 0>, Rad, <0, H - 0.5, 0>, Rad * 0.82 }
      cone { <0, H - 0.5, 0>, Rad * 0.82, <0, H - 0.25, 0>, Rad * 1.25 }
      box { <-Rad * 1.35, H - 0.25, -Rad * 1.35>, <Rad * 1.35, H, Rad * 1.35> }
    #end
    texture { Marble }
  }
#end

#declare ColH = 7.5;
#declare Temple = union {
  // Stepped platform.
  box { <-11, -1.2, -5>, <11, 0.5, 18> }
  box { <-10.3, 0.5, -4.3>, <10.3, 1.0, 17.3> }
  box { <-9.6, 1.0, -3.6>, <9.6, 1.5, 16.6> }
  // Front row of eight columns.
  #declare I = 0;
  #while (I < 8)
    object { Col(ColH, 0.72, 0) translate <-8.4 + I * 2.4, 1.5, -2.6> }
    #declare I = I + 1;
  #end
  // Side rows, some columns standing and some broken off.
  #declare J = 1;
  #while (J < 7)
    object { Col(ColH, 0.72, (mod(J, 3) = 1 ? 3.2 : 0)) translate <-8.4, 1.5, -2.6 + J * 2.6> }
    object { Col(ColH, 0.72, (mod(J, 2) = 0 ? 2.1 + J * 0.4 : 0)) translate <8.4, 1.5, -2.6 + J * 2.6> }
    #declare J = J + 1;
  #end
  // Entablature over the front, broken off on the right.
  difference {
    union {
      box { <-9.3, 0, -3.5>, <9.3, 1.0, 0> }
      box { <-9.3, 1.0, -3.5>, <9.3, 1.9, 0> }
      box { <-9.6, 1.9, -3.8>, <9.6, 2.3, 0.3> }
      // Remains of the pediment over the left half.
      prism {
        linear_sweep linear_spline
        0, 1, 4
        <-9.6, 0>, <0, 2.6>, <9.6, 0>, <-9.6, 0>
        rotate -x * 90
        translate <0, 2.3, -3.7>
        scale <1, 1, 1>
      }
    }
    box { <2.0, -1, -5>, <12, 5, 2> rotate z * -25 translate <0, -0.6, 0> }
    translate y * (ColH + 1.5)
  }
  // Entablature along the left side.
  box { <-9.3, ColH + 1.5, -3.4>, <-7.4, ColH + 3.3, 12.0> }
  texture { Marble }
}
object { Temple rotate y * -24 translate <0, TopY - 0.2, 18> }

// ------------------------------------------------------------ wall on slope

// A tall ruined wall with two storeys of arched openings, standing on the
// lower slope of the hill.
#declare Arch = union {
  box { <-1.1, -4, -3>, <1.1, 3.5, 3> }
  cylinder { <0, 3.5, -3>, <0, 3.5, 3>, 1.1 }
}
#declare StoneWall = texture {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.55, 0.48, 0.38>]
      [0.06 color rgb <0.75, 0.68, 0.55>]
      [1.00 color rgb <0.80, 0.73, 0.60>]
    }
    scale 0.9
  }
  normal { granite 0.5 scale 0.8 }
  finish { ambient 0 diffuse 0.75 }
}
texture {
  pigment {
    granite
    color_map {
      [0.0 color rgbt <0.40, 0.35, 0.28, 0.4>]
      [0.5 color rgbt <1, 1, 1, 1>]
      [1.0 color rgbt <0.92, 0.88, 0.80, 0.5>]
    }
    scale 4
  }
  finish { ambient 0 diffuse 0.75 }
}
#declare RuinWall = difference {
  union {
    box { <0, -8, 0>, <26, 12.0, 2.2> }
    box { <0, 12.0, 0>, <14, 14.5, 2.2> }
    box { <0, 14.5, 0>, <7, 16.0, 2.2> }
  }
  #declare A = 0;
  #while (A < 6)
    object { Arch translate <2.2 + A * 4.3, 0.6, 1.1> }
    object { Arch scale <0.9, 0.75, 1> translate <2.2 + A * 4.3, 8.0, 1.1> }
    #declare A = A + 1;
  #end
  // Broken right end.
  box { <0, -12, -1>, <12, 14, 4> rotate z * 40 translate <25, 4, 0> }
  texture { StoneWall }
}
object { RuinWall scale 0.75 rotate y * 10 translate <-44, 4.5, -2> }

// ------------------------------------------------------------ trees

#declare TreeLeaves = texture {
  pigment {
    granite
    color_map {
      [0.0 color rgb <0.02, 0.06, 0.02>]
      [0.5 color rgb <0.05, 0.13, 0.04>]
      [1.0 color rgb <0.10, 0.20, 0.07>]
    }
    scale 0.5
  }
  normal { granite 2.0 scale 0.12 }
  finish { ambient 0 diffuse 0.7 specular 0.04 }
}

#macro Tree(Sd, Ht, Wd)
  #local RT = seed(Sd);
  union {
    cylinder { <0, 0, 0>, <0, Ht * 0.4, 0>, Wd * 0.07
               pigment { color rgb <0.22, 0.17, 0.12> } }
    blob {
      threshold 0.5
      #local K = 0;
      #while (K < 110)
        #local An = 2 * pi * rand(RT);
        #local Hy = Ht * (0.3 + 0.65 * rand(RT));
        #local Rr = Wd * 0.55 * sin(pi * (Hy / Ht - 0.2) / 0.85) * (0.5 + 0.5 * rand(RT));
        sphere { <Rr * cos(An), Hy, Rr * sin(An)>, Wd * (0.14 + 0.12 * rand(RT)), 1 }
        #local K = K + 1;
      #end
      texture { TreeLeaves }
    }
  }
#end

// A belt of trees across the foreground, closest ones lowest in view.
#declare RF = seed(31);
#declare N = 0;
#while (N < 70)
  #declare Tx = -60 + 120 * rand(RF);
  #declare Tz = -78 + 22 * rand(RF);
  #declare Th = 3.2 + 2.8 * rand(RF);
  object { Tree(N * 7 + 3, Th, Th * (0.7 + 0.4 * rand(RF))) translate <Tx, 0, Tz> }
  #declare N = N + 1;
#end
// Cypress-like dark spires here and there among them.
#declare N = 0;
#while (N < 10)
  #declare Tx = -55 + 110 * rand(RF);
  #declare Tz = -70 + 20 * rand(RF);
  object { Tree(N * 13 + 1, 7 + 3 * rand(RF), 1.8) translate <Tx, 0, Tz> }
  #declare N = N + 1;
#end
// Scattered trees on the lower slopes.
#declare N = 0;
#while (N < 25)
  #declare Tx = -75 + 150 * rand(RF);
  #declare Tz = -30 + 20 * rand(RF);
  object { Tree(N * 11 + 5, 4 + 2 * rand(RF), 4) translate <Tx, 0, Tz> }
  #declare N = N + 1;
#end

// Scrub and small trees clinging to the slopes, set onto the hill surface.
#declare RH = seed(58);
#declare N = 0;
#while (N < 220)
  #declare Sx = -70 + 140 * rand(RH);
  #declare Sz = -35 + 60 * rand(RH);
  #declare Nrm = <0, 0, 0>;
  #declare Hit = trace(Hill, <Sx, 100, Sz>, -y, Nrm);
  #if (vlength(Nrm) > 0 & Nrm.y > 0.75 & Hit.y > 1.0 & Hit.y < TopY - 2)
    object { Tree(N * 5 + 9, 1.6 + 1.4 * rand(RH), 2.0 + 1.4 * rand(RH))
             translate Hit - y * 0.3 }
  #end
  #declare N = N + 1;
#end
