Creator "ogdf::GraphAttributes::writeGML"
graph [
  directed 1
  node [
    id 0
    template "A\\1 s 1950 2010"
    label "3"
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
    template "A1 sb 1900 1970"
    label "1"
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
    template "B2 sc 1905 1980"
    label "-2"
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
  node [
    id 3
    template "Cx sd 1975 123456"
    label "4"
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
    target 3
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
  edge [
    source 2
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
