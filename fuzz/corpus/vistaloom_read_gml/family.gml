Creator "ogdf::GraphAttributes::writeGML"
graph [
  directed 1
  node [
    id 0
    template "AB sub1 1900 1950"
    label "1"
    graphics [
      x 15.00000000
      y 15.00000000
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
    template "C s2 1901 123456"
    label "2"
    graphics [
      x 65.00000000
      y 15.00000000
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
    id 2
    template "ABC s3 1930 1990"
    label "3"
    graphics [
      x 15.00000000
      y 65.00000000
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
    id 3
    template "DE s4 1932 0"
    label "4"
    graphics [
      x 65.00000000
      y 65.00000000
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
    id 4
    template "AB s5 1960 0"
    label "5"
    graphics [
      x 15.00000000
      y 115.0000000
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
    id 5
    template "DE s6 1962 0"
    label "6"
    graphics [
      x 65.00000000
      y 115.0000000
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
    target 3
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 2.000000000
      Line [
        point [ x 15.00000000 y 15.00000000 ]
        point [ x 40.00000000 y 40.50000000 ]
        point [ x 65.00000000 y 65.00000000 ]
      ]
      fill "#000000"
    ]
  ]
  edge [
    source 2
    target 4
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 2.000000000
      fill "#000000"
    ]
  ]
  edge [
    source 3
    target 5
    graphics [
      type "line"
      arrow "last"
      stipple 1
      lineWidth 2.000000000
      fill "#000000"
    ]
  ]
]
