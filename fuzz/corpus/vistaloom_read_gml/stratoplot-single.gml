Creator "ogdf::GraphAttributes::writeGML"
graph [
  directed 1
  node [
    id 0
    template "CLASS-CODE-OF-MORE-THAN-TEN SUBCLASS-LONGER-THAN-NINE -5 7"
    label "7"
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
]
