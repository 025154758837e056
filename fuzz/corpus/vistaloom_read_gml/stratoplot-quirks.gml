Creator "ogdf::GraphAttributes::writeGML"
graph [
  directed 1
  node [
    id 0
    template "x y 5 6"
    label "5"
    graphics [
      x 25.00000000
      y 75.00000000
      w 30.00000000
      h 30.00000000
      fill "#ADD8E6"
      line "#4682b4"
      pattern "1"
      stipple 1
      lineWidth 2.000000000
      type "rectangle"
      width 1.0
    ]
  ]
  node [
    id 1
    template "q r 3 4"
    label "6"
    graphics [
      x 25.00000000
      y 75.00000000
      w 30.00000000
      h 30.00000000
      fill "#ADD8E6"
      line "#4682b4"
      pattern "1"
      stipple 1
      lineWidth 2.000000000
      type "rectangle"
      width 1.0
    ]
  ]
  node [
    id 2
    template "z w 7 8"
    label "7"
    graphics [
      x 25.00000000
      y 75.00000000
      w 30.00000000
      h 30.00000000
      fill "#FFE4E1"
      line "#FFDAB9"
      pattern "1"
      stipple 1
      lineWidth 2.000000000
      type "oval"
      width 1.0
    ]
  ]
  edge [
    source 0
    target 2
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 2.000000000
      fill "#000000"
    ]
  ]
  edge [
    source 1
    target 0
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 2.000000000
      fill "#000000"
    ]
  ]
]
