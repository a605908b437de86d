    3    2    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    2                                                                           Line 2 : Total number of sections
    4                                                                           Line 3 : Total number of axial thrusts for elastic-plastic section
  150           -6.9459271E+00  1.2000000E+02                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+00  4.7400000E+04  2.5316456E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  2.4000000E+00  4.7400000E+04  5.0632911E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  3.6000000E+00  4.7400000E+04  7.5949367E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  4.8000000E+00  4.7400000E+04  1.0126582E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  6.0000000E+00  4.7400000E+04  1.2658228E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  7.2000000E+00  4.7400000E+04  1.5189873E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  8.4000000E+00  4.7400000E+04  1.7721519E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  9.6000000E+00  4.7400000E+04  2.0253165E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  1.0800000E+01  4.7400000E+04  2.2784810E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  1.2000000E+01  4.7400000E+04  2.5316456E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  1.3200000E+01  4.7400000E+04  2.7848101E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  1.4400000E+01  4.7400000E+04  3.0379747E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  1.5600000E+01  4.7400000E+04  3.2911392E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.6800000E+01  4.7400000E+04  3.5443038E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.8000000E+01  4.7400000E+04  3.7974684E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.9200000E+01  4.7400000E+04  4.0506329E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  2.0400000E+01  4.7400000E+04  4.3037975E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  2.1600000E+01  4.7400000E+04  4.5569620E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  2.2800000E+01  4.7400000E+04  4.8101266E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  2.4000000E+01  4.7400000E+04  5.0632911E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  2.5200000E+01  4.7400000E+04  5.3164557E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  2.6400000E+01  4.7400000E+04  5.5696203E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  2.7600000E+01  4.7400000E+04  5.8227848E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  2.8800000E+01  4.7400000E+04  6.0759494E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  3.0000000E+01  4.7400000E+04  6.3291139E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  3.1200000E+01  4.7400000E+04  6.5822785E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  3.2400000E+01  4.7400000E+04  6.8354430E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  3.3600000E+01  4.7400000E+04  7.0886076E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  3.4800000E+01  4.7400000E+04  7.3417722E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  3.6000000E+01  4.7400000E+04  7.5949367E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  3.7200000E+01  4.7400000E+04  7.8481013E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  3.8400000E+01  4.7400000E+04  8.1012658E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  3.9600000E+01  4.7400000E+04  8.3544304E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  4.0800000E+01  4.7400000E+04  8.6075949E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  4.2000000E+01  4.7400000E+04  8.8607595E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  4.3200000E+01  4.7400000E+04  9.1139241E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  4.4400000E+01  4.7400000E+04  9.3670886E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  4.5600000E+01  4.7400000E+04  9.6202532E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  4.6800000E+01  4.7400000E+04  9.8734177E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  4.8000000E+01  4.7400000E+04  1.0126582E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  4.9200000E+01  4.7400000E+04  1.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  5.0400000E+01  4.7400000E+04  1.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  5.1600000E+01  4.7400000E+04  1.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  5.2800000E+01  4.7400000E+04  1.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  5.4000000E+01  4.7400000E+04  1.1392405E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  5.5200000E+01  4.7400000E+04  1.1645570E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  5.6400000E+01  4.7400000E+04  1.1898734E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  5.7600000E+01  4.7400000E+04  1.2151899E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  5.8800000E+01  4.7400000E+04  1.2405063E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  6.0000000E+01  4.7400000E+04  1.2658228E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  6.1200000E+01  4.7400000E+04  1.2911392E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  6.2400000E+01  4.7400000E+04  1.3164557E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  6.3600000E+01  4.7400000E+04  1.3417722E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  6.4800000E+01  4.7400000E+04  1.3670886E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  6.6000000E+01  4.7400000E+04  1.3924051E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  6.7200000E+01  4.7400000E+04  1.4177215E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  6.8400000E+01  4.7400000E+04  1.4430380E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  6.9600000E+01  4.7400000E+04  1.4683544E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  7.0800000E+01  4.7400000E+04  1.4936709E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  7.2000000E+01  4.7400000E+04  1.5189873E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  7.3200000E+01  4.7400000E+04  1.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  7.4400000E+01  4.7400000E+04  1.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  7.5600000E+01  4.7400000E+04  1.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  7.6800000E+01  4.7400000E+04  1.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  7.8000000E+01  4.7400000E+04  1.6455696E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  7.9200000E+01  4.7400000E+04  1.6708861E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  8.0400000E+01  4.7400000E+04  1.6962025E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  8.1600000E+01  4.7400000E+04  1.7215190E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  8.2800000E+01  4.7400000E+04  1.7468354E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  8.4000000E+01  4.7400000E+04  1.7721519E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  8.5200000E+01  4.7400000E+04  1.7974684E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  8.6400000E+01  4.7400000E+04  1.8227848E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  8.7600000E+01  4.7400000E+04  1.8481013E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  8.8800000E+01  4.7400000E+04  1.8734177E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  9.0000000E+01  4.7400000E+04  1.8987342E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  9.1200000E+01  4.7400000E+04  1.9240506E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  9.2400000E+01  4.7400000E+04  1.9493671E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  9.3600000E+01  4.7400000E+04  1.9746835E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  9.4800000E+01  4.7400000E+04  2.0000000E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  9.6000000E+01  4.7400000E+04  2.0253165E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  9.7200000E+01  4.7400000E+04  2.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  9.8400000E+01  4.7400000E+04  2.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  9.9600000E+01  4.7400000E+04  2.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  1.0080000E+02  4.7400000E+04  2.1265823E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  1.0200000E+02  4.7400000E+04  2.1518987E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  1.0320000E+02  4.7400000E+04  2.1772152E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  1.0440000E+02  4.7400000E+04  2.2025316E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  1.0560000E+02  4.7400000E+04  2.2278481E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  1.0680000E+02  4.7400000E+04  2.2531646E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  1.0800000E+02  4.7400000E+04  2.2784810E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  1.0920000E+02  4.7400000E+04  2.3037975E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  1.1040000E+02  4.7400000E+04  2.3291139E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  1.1160000E+02  4.7400000E+04  2.3544304E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  1.1280000E+02  4.7400000E+04  2.3797468E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  1.1400000E+02  4.7400000E+04  2.4050633E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  1.1520000E+02  4.7400000E+04  2.4303797E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  1.1640000E+02  4.7400000E+04  2.4556962E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  1.1760000E+02  4.7400000E+04  2.4810127E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  1.1880000E+02  4.7400000E+04  2.5063291E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  1.2000000E+02  4.7400000E+04  2.5316456E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  1.2000000E+02  3.9500000E+04  3.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  1.2000000E+02  3.3857143E+04  3.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  1.2000000E+02  2.9625000E+04  4.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  1.2000000E+02  2.6333333E+04  4.5569620E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  1.2000000E+02  2.3700000E+04  5.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  1.2000000E+02  2.1545455E+04  5.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  1.2000000E+02  1.9750000E+04  6.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  1.2000000E+02  1.8230769E+04  6.5822785E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  1.2000000E+02  1.6928571E+04  7.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  1.2000000E+02  1.5800000E+04  7.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  1.2000000E+02  1.4812500E+04  8.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  1.2000000E+02  1.3941176E+04  8.6075949E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  1.2000000E+02  1.3166667E+04  9.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  1.2000000E+02  1.2473684E+04  9.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  1.2000000E+02  1.1850000E+04  1.0126582E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  1.2000000E+02  1.1285714E+04  1.0632911E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  1.2000000E+02  1.0772727E+04  1.1139241E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  1.2000000E+02  1.0304348E+04  1.1645570E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  1.2000000E+02  9.8750000E+03  1.2151899E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  1.2000000E+02  9.4800000E+03  1.2658228E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  1.2000000E+02  9.1153846E+03  1.3164557E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  1.2000000E+02  8.7777778E+03  1.3670886E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  1.2000000E+02  8.4642857E+03  1.4177215E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  1.2000000E+02  8.1724138E+03  1.4683544E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  1.2000000E+02  7.9000000E+03  1.5189873E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  1.2000000E+02  7.6451613E+03  1.5696203E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  1.2000000E+02  7.4062500E+03  1.6202532E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  1.2000000E+02  7.1818182E+03  1.6708861E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  1.2000000E+02  6.9705882E+03  1.7215190E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  1.2000000E+02  6.7714286E+03  1.7721519E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  1.2000000E+02  6.5833333E+03  1.8227848E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  1.2000000E+02  6.4054054E+03  1.8734177E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  1.2000000E+02  6.2368421E+03  1.9240506E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  1.2000000E+02  6.0769231E+03  1.9746835E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  1.2000000E+02  5.9250000E+03  2.0253165E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.2000000E+02  5.7804878E+03  2.0759494E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.2000000E+02  5.6428571E+03  2.1265823E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.2000000E+02  5.5116279E+03  2.1772152E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.2000000E+02  5.3863636E+03  2.2278481E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.2000000E+02  5.2666667E+03  2.2784810E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.2000000E+02  5.1521739E+03  2.3291139E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.2000000E+02  5.0425532E+03  2.3797468E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.2000000E+02  4.9375000E+03  2.4303797E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.2000000E+02  4.8367347E+03  2.4810127E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.2000000E+02  4.7400000E+03  2.5316456E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.2000000E+02  4.6470588E+03  2.5822785E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.2000000E+02  4.5576923E+03  2.6329114E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.2000000E+02  4.4716981E+03  2.6835443E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.2000000E+02  4.3888889E+03  2.7341772E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.2000000E+02  4.3090909E+03  2.7848101E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
  150            7.5001316E+01  1.2000000E+02                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+00  4.7400000E+04  2.5316456E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  2.4000000E+00  4.7400000E+04  5.0632911E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  3.6000000E+00  4.7400000E+04  7.5949367E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  4.8000000E+00  4.7400000E+04  1.0126582E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  6.0000000E+00  4.7400000E+04  1.2658228E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  7.2000000E+00  4.7400000E+04  1.5189873E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  8.4000000E+00  4.7400000E+04  1.7721519E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  9.6000000E+00  4.7400000E+04  2.0253165E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  1.0800000E+01  4.7400000E+04  2.2784810E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  1.2000000E+01  4.7400000E+04  2.5316456E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  1.3200000E+01  4.7400000E+04  2.7848101E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  1.4400000E+01  4.7400000E+04  3.0379747E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  1.5600000E+01  4.7400000E+04  3.2911392E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  1.6800000E+01  4.7400000E+04  3.5443038E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  1.8000000E+01  4.7400000E+04  3.7974684E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  1.9200000E+01  4.7400000E+04  4.0506329E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  2.0400000E+01  4.7400000E+04  4.3037975E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  2.1600000E+01  4.7400000E+04  4.5569620E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  2.2800000E+01  4.7400000E+04  4.8101266E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  2.4000000E+01  4.7400000E+04  5.0632911E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  2.5200000E+01  4.7400000E+04  5.3164557E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  2.6400000E+01  4.7400000E+04  5.5696203E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  2.7600000E+01  4.7400000E+04  5.8227848E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  2.8800000E+01  4.7400000E+04  6.0759494E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  3.0000000E+01  4.7400000E+04  6.3291139E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  3.1200000E+01  4.7400000E+04  6.5822785E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  3.2400000E+01  4.7400000E+04  6.8354430E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  3.3600000E+01  4.7400000E+04  7.0886076E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  3.4800000E+01  4.7400000E+04  7.3417722E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  3.6000000E+01  4.7400000E+04  7.5949367E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  3.7200000E+01  4.7400000E+04  7.8481013E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  3.8400000E+01  4.7400000E+04  8.1012658E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  3.9600000E+01  4.7400000E+04  8.3544304E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  4.0800000E+01  4.7400000E+04  8.6075949E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  4.2000000E+01  4.7400000E+04  8.8607595E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  4.3200000E+01  4.7400000E+04  9.1139241E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  4.4400000E+01  4.7400000E+04  9.3670886E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  4.5600000E+01  4.7400000E+04  9.6202532E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  4.6800000E+01  4.7400000E+04  9.8734177E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  4.8000000E+01  4.7400000E+04  1.0126582E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  4.9200000E+01  4.7400000E+04  1.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  5.0400000E+01  4.7400000E+04  1.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  5.1600000E+01  4.7400000E+04  1.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  5.2800000E+01  4.7400000E+04  1.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  5.4000000E+01  4.7400000E+04  1.1392405E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  5.5200000E+01  4.7400000E+04  1.1645570E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  5.6400000E+01  4.7400000E+04  1.1898734E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  5.7600000E+01  4.7400000E+04  1.2151899E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  5.8800000E+01  4.7400000E+04  1.2405063E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  6.0000000E+01  4.7400000E+04  1.2658228E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  6.1200000E+01  4.7400000E+04  1.2911392E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  6.2400000E+01  4.7400000E+04  1.3164557E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  6.3600000E+01  4.7400000E+04  1.3417722E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  6.4800000E+01  4.7400000E+04  1.3670886E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  6.6000000E+01  4.7400000E+04  1.3924051E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  6.7200000E+01  4.7400000E+04  1.4177215E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  6.8400000E+01  4.7400000E+04  1.4430380E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  6.9600000E+01  4.7400000E+04  1.4683544E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  7.0800000E+01  4.7400000E+04  1.4936709E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  7.2000000E+01  4.7400000E+04  1.5189873E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  7.3200000E+01  4.7400000E+04  1.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  7.4400000E+01  4.7400000E+04  1.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  7.5600000E+01  4.7400000E+04  1.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  7.6800000E+01  4.7400000E+04  1.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  7.8000000E+01  4.7400000E+04  1.6455696E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  7.9200000E+01  4.7400000E+04  1.6708861E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  8.0400000E+01  4.7400000E+04  1.6962025E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  8.1600000E+01  4.7400000E+04  1.7215190E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  8.2800000E+01  4.7400000E+04  1.7468354E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  8.4000000E+01  4.7400000E+04  1.7721519E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  8.5200000E+01  4.7400000E+04  1.7974684E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  8.6400000E+01  4.7400000E+04  1.8227848E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  8.7600000E+01  4.7400000E+04  1.8481013E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  8.8800000E+01  4.7400000E+04  1.8734177E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  9.0000000E+01  4.7400000E+04  1.8987342E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  9.1200000E+01  4.7400000E+04  1.9240506E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  9.2400000E+01  4.7400000E+04  1.9493671E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  9.3600000E+01  4.7400000E+04  1.9746835E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  9.4800000E+01  4.7400000E+04  2.0000000E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  9.6000000E+01  4.7400000E+04  2.0253165E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  9.7200000E+01  4.7400000E+04  2.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  9.8400000E+01  4.7400000E+04  2.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  9.9600000E+01  4.7400000E+04  2.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  1.0080000E+02  4.7400000E+04  2.1265823E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  1.0200000E+02  4.7400000E+04  2.1518987E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  1.0320000E+02  4.7400000E+04  2.1772152E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  1.0440000E+02  4.7400000E+04  2.2025316E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  1.0560000E+02  4.7400000E+04  2.2278481E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  1.0680000E+02  4.7400000E+04  2.2531646E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  1.0800000E+02  4.7400000E+04  2.2784810E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  1.0920000E+02  4.7400000E+04  2.3037975E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  1.1040000E+02  4.7400000E+04  2.3291139E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  1.1160000E+02  4.7400000E+04  2.3544304E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  1.1280000E+02  4.7400000E+04  2.3797468E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  1.1400000E+02  4.7400000E+04  2.4050633E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  1.1520000E+02  4.7400000E+04  2.4303797E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  1.1640000E+02  4.7400000E+04  2.4556962E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  1.1760000E+02  4.7400000E+04  2.4810127E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  1.1880000E+02  4.7400000E+04  2.5063291E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  1.2000000E+02  4.7400000E+04  2.5316456E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  1.2000000E+02  3.9500000E+04  3.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  1.2000000E+02  3.3857143E+04  3.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  1.2000000E+02  2.9625000E+04  4.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  1.2000000E+02  2.6333333E+04  4.5569620E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  1.2000000E+02  2.3700000E+04  5.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  1.2000000E+02  2.1545455E+04  5.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  1.2000000E+02  1.9750000E+04  6.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  1.2000000E+02  1.8230769E+04  6.5822785E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  1.2000000E+02  1.6928571E+04  7.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  1.2000000E+02  1.5800000E+04  7.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  1.2000000E+02  1.4812500E+04  8.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  1.2000000E+02  1.3941176E+04  8.6075949E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  1.2000000E+02  1.3166667E+04  9.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  1.2000000E+02  1.2473684E+04  9.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  1.2000000E+02  1.1850000E+04  1.0126582E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  1.2000000E+02  1.1285714E+04  1.0632911E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  1.2000000E+02  1.0772727E+04  1.1139241E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  1.2000000E+02  1.0304348E+04  1.1645570E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
  1.2000000E+02  9.8750000E+03  1.2151899E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=119
  1.2000000E+02  9.4800000E+03  1.2658228E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=120
  1.2000000E+02  9.1153846E+03  1.3164557E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=121
  1.2000000E+02  8.7777778E+03  1.3670886E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=122
  1.2000000E+02  8.4642857E+03  1.4177215E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=123
  1.2000000E+02  8.1724138E+03  1.4683544E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=124
  1.2000000E+02  7.9000000E+03  1.5189873E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=125
  1.2000000E+02  7.6451613E+03  1.5696203E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=126
  1.2000000E+02  7.4062500E+03  1.6202532E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=127
  1.2000000E+02  7.1818182E+03  1.6708861E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=128
  1.2000000E+02  6.9705882E+03  1.7215190E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=129
  1.2000000E+02  6.7714286E+03  1.7721519E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=130
  1.2000000E+02  6.5833333E+03  1.8227848E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=131
  1.2000000E+02  6.4054054E+03  1.8734177E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=132
  1.2000000E+02  6.2368421E+03  1.9240506E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=133
  1.2000000E+02  6.0769231E+03  1.9746835E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=134
  1.2000000E+02  5.9250000E+03  2.0253165E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=135
  1.2000000E+02  5.7804878E+03  2.0759494E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=136
  1.2000000E+02  5.6428571E+03  2.1265823E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=137
  1.2000000E+02  5.5116279E+03  2.1772152E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=138
  1.2000000E+02  5.3863636E+03  2.2278481E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=139
  1.2000000E+02  5.2666667E+03  2.2784810E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=140
  1.2000000E+02  5.1521739E+03  2.3291139E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=141
  1.2000000E+02  5.0425532E+03  2.3797468E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=142
  1.2000000E+02  4.9375000E+03  2.4303797E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=143
  1.2000000E+02  4.8367347E+03  2.4810127E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=144
  1.2000000E+02  4.7400000E+03  2.5316456E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=145
  1.2000000E+02  4.6470588E+03  2.5822785E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=146
  1.2000000E+02  4.5576923E+03  2.6329114E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=147
  1.2000000E+02  4.4716981E+03  2.6835443E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=148
  1.2000000E+02  4.3888889E+03  2.7341772E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=149
  1.2000000E+02  4.3090909E+03  2.7848101E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=150
  150            9.4139571E+01  1.2000000E+02                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+00  4.7400000E+04  2.5316456E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=1
  2.4000000E+00  4.7400000E+04  5.0632911E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=2
  3.6000000E+00  4.7400000E+04  7.5949367E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=3
  4.8000000E+00  4.7400000E+04  1.0126582E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=4
  6.0000000E+00  4.7400000E+04  1.2658228E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=5
  7.2000000E+00  4.7400000E+04  1.5189873E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=6
  8.4000000E+00  4.7400000E+04  1.7721519E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=7
  9.6000000E+00  4.7400000E+04  2.0253165E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=8
  1.0800000E+01  4.7400000E+04  2.2784810E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=9
  1.2000000E+01  4.7400000E+04  2.5316456E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=10
  1.3200000E+01  4.7400000E+04  2.7848101E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=11
  1.4400000E+01  4.7400000E+04  3.0379747E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=12
  1.5600000E+01  4.7400000E+04  3.2911392E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=13
  1.6800000E+01  4.7400000E+04  3.5443038E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=14
  1.8000000E+01  4.7400000E+04  3.7974684E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=15
  1.9200000E+01  4.7400000E+04  4.0506329E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=16
  2.0400000E+01  4.7400000E+04  4.3037975E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=17
  2.1600000E+01  4.7400000E+04  4.5569620E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=18
  2.2800000E+01  4.7400000E+04  4.8101266E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=19
  2.4000000E+01  4.7400000E+04  5.0632911E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=20
  2.5200000E+01  4.7400000E+04  5.3164557E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=21
  2.6400000E+01  4.7400000E+04  5.5696203E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=22
  2.7600000E+01  4.7400000E+04  5.8227848E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=23
  2.8800000E+01  4.7400000E+04  6.0759494E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=24
  3.0000000E+01  4.7400000E+04  6.3291139E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=25
  3.1200000E+01  4.7400000E+04  6.5822785E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=26
  3.2400000E+01  4.7400000E+04  6.8354430E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=27
  3.3600000E+01  4.7400000E+04  7.0886076E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=28
  3.4800000E+01  4.7400000E+04  7.3417722E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=29
  3.6000000E+01  4.7400000E+04  7.5949367E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=30
  3.7200000E+01  4.7400000E+04  7.8481013E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=31
  3.8400000E+01  4.7400000E+04  8.1012658E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=32
  3.9600000E+01  4.7400000E+04  8.3544304E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=33
  4.0800000E+01  4.7400000E+04  8.6075949E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=34
  4.2000000E+01  4.7400000E+04  8.8607595E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=35
  4.3200000E+01  4.7400000E+04  9.1139241E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=36
  4.4400000E+01  4.7400000E+04  9.3670886E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=37
  4.5600000E+01  4.7400000E+04  9.6202532E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=38
  4.6800000E+01  4.7400000E+04  9.8734177E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=39
  4.8000000E+01  4.7400000E+04  1.0126582E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=40
  4.9200000E+01  4.7400000E+04  1.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=41
  5.0400000E+01  4.7400000E+04  1.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=42
  5.1600000E+01  4.7400000E+04  1.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=43
  5.2800000E+01  4.7400000E+04  1.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=44
  5.4000000E+01  4.7400000E+04  1.1392405E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=45
  5.5200000E+01  4.7400000E+04  1.1645570E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=46
  5.6400000E+01  4.7400000E+04  1.1898734E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=47
  5.7600000E+01  4.7400000E+04  1.2151899E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=48
  5.8800000E+01  4.7400000E+04  1.2405063E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=49
  6.0000000E+01  4.7400000E+04  1.2658228E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=50
  6.1200000E+01  4.7400000E+04  1.2911392E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=51
  6.2400000E+01  4.7400000E+04  1.3164557E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=52
  6.3600000E+01  4.7400000E+04  1.3417722E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=53
  6.4800000E+01  4.7400000E+04  1.3670886E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=54
  6.6000000E+01  4.7400000E+04  1.3924051E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=55
  6.7200000E+01  4.7400000E+04  1.4177215E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=56
  6.8400000E+01  4.7400000E+04  1.4430380E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=57
  6.9600000E+01  4.7400000E+04  1.4683544E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=58
  7.0800000E+01  4.7400000E+04  1.4936709E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=59
  7.2000000E+01  4.7400000E+04  1.5189873E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=60
  7.3200000E+01  4.7400000E+04  1.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=61
  7.4400000E+01  4.7400000E+04  1.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=62
  7.5600000E+01  4.7400000E+04  1.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=63
  7.6800000E+01  4.7400000E+04  1.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=64
  7.8000000E+01  4.7400000E+04  1.6455696E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=65
  7.9200000E+01  4.7400000E+04  1.6708861E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=66
  8.0400000E+01  4.7400000E+04  1.6962025E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=67
  8.1600000E+01  4.7400000E+04  1.7215190E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=68
  8.2800000E+01  4.7400000E+04  1.7468354E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=69
  8.4000000E+01  4.7400000E+04  1.7721519E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=70
  8.5200000E+01  4.7400000E+04  1.7974684E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=71
  8.6400000E+01  4.7400000E+04  1.8227848E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=72
  8.7600000E+01  4.7400000E+04  1.8481013E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=73
  8.8800000E+01  4.7400000E+04  1.8734177E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=74
  9.0000000E+01  4.7400000E+04  1.8987342E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=75
  9.1200000E+01  4.7400000E+04  1.9240506E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=76
  9.2400000E+01  4.7400000E+04  1.9493671E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=77
  9.3600000E+01  4.7400000E+04  1.9746835E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=78
  9.4800000E+01  4.7400000E+04  2.0000000E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=79
  9.6000000E+01  4.7400000E+04  2.0253165E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=80
  9.7200000E+01  4.7400000E+04  2.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=81
  9.8400000E+01  4.7400000E+04  2.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=82
  9.9600000E+01  4.7400000E+04  2.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=83
  1.0080000E+02  4.7400000E+04  2.1265823E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=84
  1.0200000E+02  4.7400000E+04  2.1518987E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=85
  1.0320000E+02  4.7400000E+04  2.1772152E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=86
  1.0440000E+02  4.7400000E+04  2.2025316E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=87
  1.0560000E+02  4.7400000E+04  2.2278481E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=88
  1.0680000E+02  4.7400000E+04  2.2531646E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=89
  1.0800000E+02  4.7400000E+04  2.2784810E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=90
  1.0920000E+02  4.7400000E+04  2.3037975E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=91
  1.1040000E+02  4.7400000E+04  2.3291139E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=92
  1.1160000E+02  4.7400000E+04  2.3544304E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=93
  1.1280000E+02  4.7400000E+04  2.3797468E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=94
  1.1400000E+02  4.7400000E+04  2.4050633E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=95
  1.1520000E+02  4.7400000E+04  2.4303797E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=96
  1.1640000E+02  4.7400000E+04  2.4556962E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=97
  1.1760000E+02  4.7400000E+04  2.4810127E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=98
  1.1880000E+02  4.7400000E+04  2.5063291E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=99
  1.2000000E+02  4.7400000E+04  2.5316456E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=100
  1.2000000E+02  3.9500000E+04  3.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=101
  1.2000000E+02  3.3857143E+04  3.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=102
  1.2000000E+02  2.9625000E+04  4.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=103
  1.2000000E+02  2.6333333E+04  4.5569620E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=104
  1.2000000E+02  2.3700000E+04  5.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=105
  1.2000000E+02  2.1545455E+04  5.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=106
  1.2000000E+02  1.9750000E+04  6.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=107
  1.2000000E+02  1.8230769E+04  6.5822785E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=108
  1.2000000E+02  1.6928571E+04  7.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=109
  1.2000000E+02  1.5800000E+04  7.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=110
  1.2000000E+02  1.4812500E+04  8.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=111
  1.2000000E+02  1.3941176E+04  8.6075949E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=112
  1.2000000E+02  1.3166667E+04  9.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=113
  1.2000000E+02  1.2473684E+04  9.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=114
  1.2000000E+02  1.1850000E+04  1.0126582E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=115
  1.2000000E+02  1.1285714E+04  1.0632911E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=116
  1.2000000E+02  1.0772727E+04  1.1139241E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=117
  1.2000000E+02  1.0304348E+04  1.1645570E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=118
  1.2000000E+02  9.8750000E+03  1.2151899E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=119
  1.2000000E+02  9.4800000E+03  1.2658228E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=120
  1.2000000E+02  9.1153846E+03  1.3164557E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=121
  1.2000000E+02  8.7777778E+03  1.3670886E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=122
  1.2000000E+02  8.4642857E+03  1.4177215E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=123
  1.2000000E+02  8.1724138E+03  1.4683544E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=124
  1.2000000E+02  7.9000000E+03  1.5189873E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=125
  1.2000000E+02  7.6451613E+03  1.5696203E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=126
  1.2000000E+02  7.4062500E+03  1.6202532E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=127
  1.2000000E+02  7.1818182E+03  1.6708861E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=128
  1.2000000E+02  6.9705882E+03  1.7215190E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=129
  1.2000000E+02  6.7714286E+03  1.7721519E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=130
  1.2000000E+02  6.5833333E+03  1.8227848E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=131
  1.2000000E+02  6.4054054E+03  1.8734177E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=132
  1.2000000E+02  6.2368421E+03  1.9240506E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=133
  1.2000000E+02  6.0769231E+03  1.9746835E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=134
  1.2000000E+02  5.9250000E+03  2.0253165E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=135
  1.2000000E+02  5.7804878E+03  2.0759494E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=136
  1.2000000E+02  5.6428571E+03  2.1265823E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=137
  1.2000000E+02  5.5116279E+03  2.1772152E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=138
  1.2000000E+02  5.3863636E+03  2.2278481E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=139
  1.2000000E+02  5.2666667E+03  2.2784810E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=140
  1.2000000E+02  5.1521739E+03  2.3291139E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=141
  1.2000000E+02  5.0425532E+03  2.3797468E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=142
  1.2000000E+02  4.9375000E+03  2.4303797E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=143
  1.2000000E+02  4.8367347E+03  2.4810127E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=144
  1.2000000E+02  4.7400000E+03  2.5316456E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=145
  1.2000000E+02  4.6470588E+03  2.5822785E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=146
  1.2000000E+02  4.5576923E+03  2.6329114E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=147
  1.2000000E+02  4.4716981E+03  2.6835443E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=148
  1.2000000E+02  4.3888889E+03  2.7341772E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=149
  1.2000000E+02  4.3090909E+03  2.7848101E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=150
  150            1.0795017E+02  1.2000000E+02                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+00  4.7400000E+04  2.5316456E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=1
  2.4000000E+00  4.7400000E+04  5.0632911E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=2
  3.6000000E+00  4.7400000E+04  7.5949367E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=3
  4.8000000E+00  4.7400000E+04  1.0126582E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=4
  6.0000000E+00  4.7400000E+04  1.2658228E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=5
  7.2000000E+00  4.7400000E+04  1.5189873E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=6
  8.4000000E+00  4.7400000E+04  1.7721519E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=7
  9.6000000E+00  4.7400000E+04  2.0253165E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=8
  1.0800000E+01  4.7400000E+04  2.2784810E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=9
  1.2000000E+01  4.7400000E+04  2.5316456E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=10
  1.3200000E+01  4.7400000E+04  2.7848101E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=11
  1.4400000E+01  4.7400000E+04  3.0379747E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=12
  1.5600000E+01  4.7400000E+04  3.2911392E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=13
  1.6800000E+01  4.7400000E+04  3.5443038E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=14
  1.8000000E+01  4.7400000E+04  3.7974684E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=15
  1.9200000E+01  4.7400000E+04  4.0506329E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=16
  2.0400000E+01  4.7400000E+04  4.3037975E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=17
  2.1600000E+01  4.7400000E+04  4.5569620E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=18
  2.2800000E+01  4.7400000E+04  4.8101266E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=19
  2.4000000E+01  4.7400000E+04  5.0632911E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=20
  2.5200000E+01  4.7400000E+04  5.3164557E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=21
  2.6400000E+01  4.7400000E+04  5.5696203E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=22
  2.7600000E+01  4.7400000E+04  5.8227848E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=23
  2.8800000E+01  4.7400000E+04  6.0759494E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=24
  3.0000000E+01  4.7400000E+04  6.3291139E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=25
  3.1200000E+01  4.7400000E+04  6.5822785E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=26
  3.2400000E+01  4.7400000E+04  6.8354430E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=27
  3.3600000E+01  4.7400000E+04  7.0886076E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=28
  3.4800000E+01  4.7400000E+04  7.3417722E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=29
  3.6000000E+01  4.7400000E+04  7.5949367E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=30
  3.7200000E+01  4.7400000E+04  7.8481013E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=31
  3.8400000E+01  4.7400000E+04  8.1012658E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=32
  3.9600000E+01  4.7400000E+04  8.3544304E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=33
  4.0800000E+01  4.7400000E+04  8.6075949E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=34
  4.2000000E+01  4.7400000E+04  8.8607595E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=35
  4.3200000E+01  4.7400000E+04  9.1139241E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=36
  4.4400000E+01  4.7400000E+04  9.3670886E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=37
  4.5600000E+01  4.7400000E+04  9.6202532E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=38
  4.6800000E+01  4.7400000E+04  9.8734177E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=39
  4.8000000E+01  4.7400000E+04  1.0126582E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=40
  4.9200000E+01  4.7400000E+04  1.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=41
  5.0400000E+01  4.7400000E+04  1.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=42
  5.1600000E+01  4.7400000E+04  1.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=43
  5.2800000E+01  4.7400000E+04  1.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=44
  5.4000000E+01  4.7400000E+04  1.1392405E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=45
  5.5200000E+01  4.7400000E+04  1.1645570E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=46
  5.6400000E+01  4.7400000E+04  1.1898734E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=47
  5.7600000E+01  4.7400000E+04  1.2151899E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=48
  5.8800000E+01  4.7400000E+04  1.2405063E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=49
  6.0000000E+01  4.7400000E+04  1.2658228E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=50
  6.1200000E+01  4.7400000E+04  1.2911392E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=51
  6.2400000E+01  4.7400000E+04  1.3164557E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=52
  6.3600000E+01  4.7400000E+04  1.3417722E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=53
  6.4800000E+01  4.7400000E+04  1.3670886E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=54
  6.6000000E+01  4.7400000E+04  1.3924051E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=55
  6.7200000E+01  4.7400000E+04  1.4177215E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=56
  6.8400000E+01  4.7400000E+04  1.4430380E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=57
  6.9600000E+01  4.7400000E+04  1.4683544E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=58
  7.0800000E+01  4.7400000E+04  1.4936709E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=59
  7.2000000E+01  4.7400000E+04  1.5189873E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=60
  7.3200000E+01  4.7400000E+04  1.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=61
  7.4400000E+01  4.7400000E+04  1.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=62
  7.5600000E+01  4.7400000E+04  1.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=63
  7.6800000E+01  4.7400000E+04  1.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=64
  7.8000000E+01  4.7400000E+04  1.6455696E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=65
  7.9200000E+01  4.7400000E+04  1.6708861E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=66
  8.0400000E+01  4.7400000E+04  1.6962025E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=67
  8.1600000E+01  4.7400000E+04  1.7215190E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=68
  8.2800000E+01  4.7400000E+04  1.7468354E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=69
  8.4000000E+01  4.7400000E+04  1.7721519E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=70
  8.5200000E+01  4.7400000E+04  1.7974684E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=71
  8.6400000E+01  4.7400000E+04  1.8227848E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=72
  8.7600000E+01  4.7400000E+04  1.8481013E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=73
  8.8800000E+01  4.7400000E+04  1.8734177E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=74
  9.0000000E+01  4.7400000E+04  1.8987342E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=75
  9.1200000E+01  4.7400000E+04  1.9240506E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=76
  9.2400000E+01  4.7400000E+04  1.9493671E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=77
  9.3600000E+01  4.7400000E+04  1.9746835E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=78
  9.4800000E+01  4.7400000E+04  2.0000000E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=79
  9.6000000E+01  4.7400000E+04  2.0253165E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=80
  9.7200000E+01  4.7400000E+04  2.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=81
  9.8400000E+01  4.7400000E+04  2.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=82
  9.9600000E+01  4.7400000E+04  2.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=83
  1.0080000E+02  4.7400000E+04  2.1265823E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=84
  1.0200000E+02  4.7400000E+04  2.1518987E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=85
  1.0320000E+02  4.7400000E+04  2.1772152E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=86
  1.0440000E+02  4.7400000E+04  2.2025316E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=87
  1.0560000E+02  4.7400000E+04  2.2278481E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=88
  1.0680000E+02  4.7400000E+04  2.2531646E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=89
  1.0800000E+02  4.7400000E+04  2.2784810E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=90
  1.0920000E+02  4.7400000E+04  2.3037975E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=91
  1.1040000E+02  4.7400000E+04  2.3291139E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=92
  1.1160000E+02  4.7400000E+04  2.3544304E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=93
  1.1280000E+02  4.7400000E+04  2.3797468E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=94
  1.1400000E+02  4.7400000E+04  2.4050633E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=95
  1.1520000E+02  4.7400000E+04  2.4303797E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=96
  1.1640000E+02  4.7400000E+04  2.4556962E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=97
  1.1760000E+02  4.7400000E+04  2.4810127E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=98
  1.1880000E+02  4.7400000E+04  2.5063291E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=99
  1.2000000E+02  4.7400000E+04  2.5316456E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=100
  1.2000000E+02  3.9500000E+04  3.0379747E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=101
  1.2000000E+02  3.3857143E+04  3.5443038E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=102
  1.2000000E+02  2.9625000E+04  4.0506329E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=103
  1.2000000E+02  2.6333333E+04  4.5569620E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=104
  1.2000000E+02  2.3700000E+04  5.0632911E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=105
  1.2000000E+02  2.1545455E+04  5.5696203E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=106
  1.2000000E+02  1.9750000E+04  6.0759494E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=107
  1.2000000E+02  1.8230769E+04  6.5822785E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=108
  1.2000000E+02  1.6928571E+04  7.0886076E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=109
  1.2000000E+02  1.5800000E+04  7.5949367E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=110
  1.2000000E+02  1.4812500E+04  8.1012658E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=111
  1.2000000E+02  1.3941176E+04  8.6075949E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=112
  1.2000000E+02  1.3166667E+04  9.1139241E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=113
  1.2000000E+02  1.2473684E+04  9.6202532E-03                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=114
  1.2000000E+02  1.1850000E+04  1.0126582E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=115
  1.2000000E+02  1.1285714E+04  1.0632911E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=116
  1.2000000E+02  1.0772727E+04  1.1139241E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=117
  1.2000000E+02  1.0304348E+04  1.1645570E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=118
  1.2000000E+02  9.8750000E+03  1.2151899E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=119
  1.2000000E+02  9.4800000E+03  1.2658228E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=120
  1.2000000E+02  9.1153846E+03  1.3164557E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=121
  1.2000000E+02  8.7777778E+03  1.3670886E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=122
  1.2000000E+02  8.4642857E+03  1.4177215E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=123
  1.2000000E+02  8.1724138E+03  1.4683544E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=124
  1.2000000E+02  7.9000000E+03  1.5189873E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=125
  1.2000000E+02  7.6451613E+03  1.5696203E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=126
  1.2000000E+02  7.4062500E+03  1.6202532E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=127
  1.2000000E+02  7.1818182E+03  1.6708861E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=128
  1.2000000E+02  6.9705882E+03  1.7215190E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=129
  1.2000000E+02  6.7714286E+03  1.7721519E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=130
  1.2000000E+02  6.5833333E+03  1.8227848E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=131
  1.2000000E+02  6.4054054E+03  1.8734177E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=132
  1.2000000E+02  6.2368421E+03  1.9240506E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=133
  1.2000000E+02  6.0769231E+03  1.9746835E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=134
  1.2000000E+02  5.9250000E+03  2.0253165E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=135
  1.2000000E+02  5.7804878E+03  2.0759494E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=136
  1.2000000E+02  5.6428571E+03  2.1265823E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=137
  1.2000000E+02  5.5116279E+03  2.1772152E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=138
  1.2000000E+02  5.3863636E+03  2.2278481E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=139
  1.2000000E+02  5.2666667E+03  2.2784810E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=140
  1.2000000E+02  5.1521739E+03  2.3291139E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=141
  1.2000000E+02  5.0425532E+03  2.3797468E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=142
  1.2000000E+02  4.9375000E+03  2.4303797E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=143
  1.2000000E+02  4.8367347E+03  2.4810127E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=144
  1.2000000E+02  4.7400000E+03  2.5316456E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=145
  1.2000000E+02  4.6470588E+03  2.5822785E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=146
  1.2000000E+02  4.5576923E+03  2.6329114E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=147
  1.2000000E+02  4.4716981E+03  2.6835443E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=148
  1.2000000E+02  4.3888889E+03  2.7341772E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=149
  1.2000000E+02  4.3090909E+03  2.7848101E-02                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=4, CurvPnt#=150
  150           -6.9459271E+00  7.1100000E+07                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  4.7400000E+05  4.7400000E+04  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=1
  9.4800000E+05  4.7400000E+04  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=2
  1.4220000E+06  4.7400000E+04  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=3
  1.8960000E+06  4.7400000E+04  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=4
  2.3700000E+06  4.7400000E+04  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=5
  2.8440000E+06  4.7400000E+04  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=6
  3.3180000E+06  4.7400000E+04  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=7
  3.7920000E+06  4.7400000E+04  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=8
  4.2660000E+06  4.7400000E+04  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=9
  4.7400000E+06  4.7400000E+04  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=10
  5.2140000E+06  4.7400000E+04  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=11
  5.6880000E+06  4.7400000E+04  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=12
  6.1620000E+06  4.7400000E+04  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=13
  6.6360000E+06  4.7400000E+04  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=14
  7.1100000E+06  4.7400000E+04  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=15
  7.5840000E+06  4.7400000E+04  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=16
  8.0580000E+06  4.7400000E+04  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=17
  8.5320000E+06  4.7400000E+04  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=18
  9.0060000E+06  4.7400000E+04  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=19
  9.4800000E+06  4.7400000E+04  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=20
  9.9540000E+06  4.7400000E+04  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=21
  1.0428000E+07  4.7400000E+04  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=22
  1.0902000E+07  4.7400000E+04  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=23
  1.1376000E+07  4.7400000E+04  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=24
  1.1850000E+07  4.7400000E+04  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=25
  1.2324000E+07  4.7400000E+04  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=26
  1.2798000E+07  4.7400000E+04  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=27
  1.3272000E+07  4.7400000E+04  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=28
  1.3746000E+07  4.7400000E+04  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=29
  1.4220000E+07  4.7400000E+04  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=30
  1.4694000E+07  4.7400000E+04  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=31
  1.5168000E+07  4.7400000E+04  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=32
  1.5642000E+07  4.7400000E+04  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=33
  1.6116000E+07  4.7400000E+04  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=34
  1.6590000E+07  4.7400000E+04  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=35
  1.7064000E+07  4.7400000E+04  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=36
  1.7538000E+07  4.7400000E+04  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=37
  1.8012000E+07  4.7400000E+04  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=38
  1.8486000E+07  4.7400000E+04  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=39
  1.8960000E+07  4.7400000E+04  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=40
  1.9434000E+07  4.7400000E+04  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=41
  1.9908000E+07  4.7400000E+04  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=42
  2.0382000E+07  4.7400000E+04  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=43
  2.0856000E+07  4.7400000E+04  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=44
  2.1330000E+07  4.7400000E+04  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=45
  2.1804000E+07  4.7400000E+04  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=46
  2.2278000E+07  4.7400000E+04  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=47
  2.2752000E+07  4.7400000E+04  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=48
  2.3226000E+07  4.7400000E+04  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=49
  2.3700000E+07  4.7400000E+04  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=50
  2.4174000E+07  4.7400000E+04  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=51
  2.4648000E+07  4.7400000E+04  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=52
  2.5122000E+07  4.7400000E+04  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=53
  2.5596000E+07  4.7400000E+04  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=54
  2.6070000E+07  4.7400000E+04  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=55
  2.6544000E+07  4.7400000E+04  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=56
  2.7018000E+07  4.7400000E+04  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=57
  2.7492000E+07  4.7400000E+04  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=58
  2.7966000E+07  4.7400000E+04  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=59
  2.8440000E+07  4.7400000E+04  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=60
  2.8914000E+07  4.7400000E+04  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=61
  2.9388000E+07  4.7400000E+04  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=62
  2.9862000E+07  4.7400000E+04  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=63
  3.0336000E+07  4.7400000E+04  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=64
  3.0810000E+07  4.7400000E+04  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=65
  3.1284000E+07  4.7400000E+04  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=66
  3.1758000E+07  4.7400000E+04  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=67
  3.2232000E+07  4.7400000E+04  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=68
  3.2706000E+07  4.7400000E+04  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=69
  3.3180000E+07  4.7400000E+04  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=70
  3.3654000E+07  4.7400000E+04  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=71
  3.4128000E+07  4.7400000E+04  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=72
  3.4602000E+07  4.7400000E+04  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=73
  3.5076000E+07  4.7400000E+04  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=74
  3.5550000E+07  4.7400000E+04  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=75
  3.6024000E+07  4.7400000E+04  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=76
  3.6498000E+07  4.7400000E+04  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=77
  3.6972000E+07  4.7400000E+04  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=78
  3.7446000E+07  4.7400000E+04  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=79
  3.7920000E+07  4.7400000E+04  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=80
  3.8394000E+07  4.7400000E+04  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=81
  3.8868000E+07  4.7400000E+04  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=82
  3.9342000E+07  4.7400000E+04  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=83
  3.9816000E+07  4.7400000E+04  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=84
  4.0290000E+07  4.7400000E+04  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=85
  4.0764000E+07  4.7400000E+04  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=86
  4.1238000E+07  4.7400000E+04  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=87
  4.1712000E+07  4.7400000E+04  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=88
  4.2186000E+07  4.7400000E+04  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=89
  4.2660000E+07  4.7400000E+04  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=90
  4.3134000E+07  4.7400000E+04  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=91
  4.3608000E+07  4.7400000E+04  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=92
  4.4082000E+07  4.7400000E+04  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=93
  4.4556000E+07  4.7400000E+04  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=94
  4.5030000E+07  4.7400000E+04  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=95
  4.5504000E+07  4.7400000E+04  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=96
  4.5978000E+07  4.7400000E+04  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=97
  4.6452000E+07  4.7400000E+04  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=98
  4.6926000E+07  4.7400000E+04  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=99
  4.7400000E+07  4.7400000E+04  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=100
  4.7874000E+07  4.7400000E+04  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=101
  4.8348000E+07  4.7400000E+04  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=102
  4.8822000E+07  4.7400000E+04  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=103
  4.9296000E+07  4.7400000E+04  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=104
  4.9770000E+07  4.7400000E+04  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=105
  5.0244000E+07  4.7400000E+04  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=106
  5.0718000E+07  4.7400000E+04  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=107
  5.1192000E+07  4.7400000E+04  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=108
  5.1666000E+07  4.7400000E+04  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=109
  5.2140000E+07  4.7400000E+04  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=110
  5.2614000E+07  4.7400000E+04  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=111
  5.3088000E+07  4.7400000E+04  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=112
  5.3562000E+07  4.7400000E+04  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=113
  5.4036000E+07  4.7400000E+04  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=114
  5.4510000E+07  4.7400000E+04  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=115
  5.4984000E+07  4.7400000E+04  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=116
  5.5458000E+07  4.7400000E+04  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=117
  5.5932000E+07  4.7400000E+04  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=118
  5.6406000E+07  4.7400000E+04  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=119
  5.6880000E+07  4.7400000E+04  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=120
  5.7354000E+07  4.7400000E+04  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=121
  5.7828000E+07  4.7400000E+04  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=122
  5.8302000E+07  4.7400000E+04  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=123
  5.8776000E+07  4.7400000E+04  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=124
  5.9250000E+07  4.7400000E+04  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=125
  5.9724000E+07  4.7400000E+04  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=126
  6.0198000E+07  4.7400000E+04  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=127
  6.0672000E+07  4.7400000E+04  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=128
  6.1146000E+07  4.7400000E+04  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=129
  6.1620000E+07  4.7400000E+04  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=130
  6.2094000E+07  4.7400000E+04  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=131
  6.2568000E+07  4.7400000E+04  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=132
  6.3042000E+07  4.7400000E+04  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=133
  6.3516000E+07  4.7400000E+04  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=134
  6.3990000E+07  4.7400000E+04  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=135
  6.4464000E+07  4.7400000E+04  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=136
  6.4938000E+07  4.7400000E+04  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=137
  6.5412000E+07  4.7400000E+04  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=138
  6.5886000E+07  4.7400000E+04  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=139
  6.6360000E+07  4.7400000E+04  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=140
  6.6834000E+07  4.7400000E+04  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=141
  6.7308000E+07  4.7400000E+04  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=142
  6.7782000E+07  4.7400000E+04  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=143
  6.8256000E+07  4.7400000E+04  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=144
  6.8730000E+07  4.7400000E+04  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=145
  6.9204000E+07  4.7400000E+04  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=146
  6.9678000E+07  4.7400000E+04  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=147
  7.0152000E+07  4.7400000E+04  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=148
  7.0626000E+07  4.7400000E+04  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=149
  7.1100000E+07  4.7400000E+04  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=150
  150            7.5001316E+01  7.1100000E+07                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  4.7400000E+05  4.7400000E+04  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=1
  9.4800000E+05  4.7400000E+04  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=2
  1.4220000E+06  4.7400000E+04  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=3
  1.8960000E+06  4.7400000E+04  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=4
  2.3700000E+06  4.7400000E+04  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=5
  2.8440000E+06  4.7400000E+04  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=6
  3.3180000E+06  4.7400000E+04  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=7
  3.7920000E+06  4.7400000E+04  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=8
  4.2660000E+06  4.7400000E+04  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=9
  4.7400000E+06  4.7400000E+04  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=10
  5.2140000E+06  4.7400000E+04  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=11
  5.6880000E+06  4.7400000E+04  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=12
  6.1620000E+06  4.7400000E+04  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=13
  6.6360000E+06  4.7400000E+04  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=14
  7.1100000E+06  4.7400000E+04  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=15
  7.5840000E+06  4.7400000E+04  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=16
  8.0580000E+06  4.7400000E+04  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=17
  8.5320000E+06  4.7400000E+04  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=18
  9.0060000E+06  4.7400000E+04  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=19
  9.4800000E+06  4.7400000E+04  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=20
  9.9540000E+06  4.7400000E+04  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=21
  1.0428000E+07  4.7400000E+04  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=22
  1.0902000E+07  4.7400000E+04  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=23
  1.1376000E+07  4.7400000E+04  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=24
  1.1850000E+07  4.7400000E+04  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=25
  1.2324000E+07  4.7400000E+04  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=26
  1.2798000E+07  4.7400000E+04  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=27
  1.3272000E+07  4.7400000E+04  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=28
  1.3746000E+07  4.7400000E+04  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=29
  1.4220000E+07  4.7400000E+04  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=30
  1.4694000E+07  4.7400000E+04  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=31
  1.5168000E+07  4.7400000E+04  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=32
  1.5642000E+07  4.7400000E+04  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=33
  1.6116000E+07  4.7400000E+04  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=34
  1.6590000E+07  4.7400000E+04  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=35
  1.7064000E+07  4.7400000E+04  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=36
  1.7538000E+07  4.7400000E+04  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=37
  1.8012000E+07  4.7400000E+04  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=38
  1.8486000E+07  4.7400000E+04  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=39
  1.8960000E+07  4.7400000E+04  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=40
  1.9434000E+07  4.7400000E+04  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=41
  1.9908000E+07  4.7400000E+04  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=42
  2.0382000E+07  4.7400000E+04  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=43
  2.0856000E+07  4.7400000E+04  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=44
  2.1330000E+07  4.7400000E+04  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=45
  2.1804000E+07  4.7400000E+04  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=46
  2.2278000E+07  4.7400000E+04  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=47
  2.2752000E+07  4.7400000E+04  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=48
  2.3226000E+07  4.7400000E+04  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=49
  2.3700000E+07  4.7400000E+04  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=50
  2.4174000E+07  4.7400000E+04  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=51
  2.4648000E+07  4.7400000E+04  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=52
  2.5122000E+07  4.7400000E+04  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=53
  2.5596000E+07  4.7400000E+04  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=54
  2.6070000E+07  4.7400000E+04  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=55
  2.6544000E+07  4.7400000E+04  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=56
  2.7018000E+07  4.7400000E+04  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=57
  2.7492000E+07  4.7400000E+04  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=58
  2.7966000E+07  4.7400000E+04  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=59
  2.8440000E+07  4.7400000E+04  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=60
  2.8914000E+07  4.7400000E+04  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=61
  2.9388000E+07  4.7400000E+04  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=62
  2.9862000E+07  4.7400000E+04  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=63
  3.0336000E+07  4.7400000E+04  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=64
  3.0810000E+07  4.7400000E+04  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=65
  3.1284000E+07  4.7400000E+04  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=66
  3.1758000E+07  4.7400000E+04  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=67
  3.2232000E+07  4.7400000E+04  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=68
  3.2706000E+07  4.7400000E+04  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=69
  3.3180000E+07  4.7400000E+04  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=70
  3.3654000E+07  4.7400000E+04  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=71
  3.4128000E+07  4.7400000E+04  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=72
  3.4602000E+07  4.7400000E+04  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=73
  3.5076000E+07  4.7400000E+04  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=74
  3.5550000E+07  4.7400000E+04  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=75
  3.6024000E+07  4.7400000E+04  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=76
  3.6498000E+07  4.7400000E+04  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=77
  3.6972000E+07  4.7400000E+04  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=78
  3.7446000E+07  4.7400000E+04  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=79
  3.7920000E+07  4.7400000E+04  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=80
  3.8394000E+07  4.7400000E+04  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=81
  3.8868000E+07  4.7400000E+04  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=82
  3.9342000E+07  4.7400000E+04  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=83
  3.9816000E+07  4.7400000E+04  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=84
  4.0290000E+07  4.7400000E+04  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=85
  4.0764000E+07  4.7400000E+04  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=86
  4.1238000E+07  4.7400000E+04  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=87
  4.1712000E+07  4.7400000E+04  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=88
  4.2186000E+07  4.7400000E+04  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=89
  4.2660000E+07  4.7400000E+04  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=90
  4.3134000E+07  4.7400000E+04  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=91
  4.3608000E+07  4.7400000E+04  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=92
  4.4082000E+07  4.7400000E+04  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=93
  4.4556000E+07  4.7400000E+04  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=94
  4.5030000E+07  4.7400000E+04  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=95
  4.5504000E+07  4.7400000E+04  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=96
  4.5978000E+07  4.7400000E+04  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=97
  4.6452000E+07  4.7400000E+04  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=98
  4.6926000E+07  4.7400000E+04  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=99
  4.7400000E+07  4.7400000E+04  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=100
  4.7874000E+07  4.7400000E+04  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=101
  4.8348000E+07  4.7400000E+04  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=102
  4.8822000E+07  4.7400000E+04  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=103
  4.9296000E+07  4.7400000E+04  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=104
  4.9770000E+07  4.7400000E+04  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=105
  5.0244000E+07  4.7400000E+04  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=106
  5.0718000E+07  4.7400000E+04  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=107
  5.1192000E+07  4.7400000E+04  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=108
  5.1666000E+07  4.7400000E+04  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=109
  5.2140000E+07  4.7400000E+04  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=110
  5.2614000E+07  4.7400000E+04  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=111
  5.3088000E+07  4.7400000E+04  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=112
  5.3562000E+07  4.7400000E+04  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=113
  5.4036000E+07  4.7400000E+04  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=114
  5.4510000E+07  4.7400000E+04  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=115
  5.4984000E+07  4.7400000E+04  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=116
  5.5458000E+07  4.7400000E+04  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=117
  5.5932000E+07  4.7400000E+04  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=118
  5.6406000E+07  4.7400000E+04  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=119
  5.6880000E+07  4.7400000E+04  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=120
  5.7354000E+07  4.7400000E+04  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=121
  5.7828000E+07  4.7400000E+04  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=122
  5.8302000E+07  4.7400000E+04  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=123
  5.8776000E+07  4.7400000E+04  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=124
  5.9250000E+07  4.7400000E+04  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=125
  5.9724000E+07  4.7400000E+04  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=126
  6.0198000E+07  4.7400000E+04  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=127
  6.0672000E+07  4.7400000E+04  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=128
  6.1146000E+07  4.7400000E+04  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=129
  6.1620000E+07  4.7400000E+04  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=130
  6.2094000E+07  4.7400000E+04  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=131
  6.2568000E+07  4.7400000E+04  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=132
  6.3042000E+07  4.7400000E+04  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=133
  6.3516000E+07  4.7400000E+04  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=134
  6.3990000E+07  4.7400000E+04  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=135
  6.4464000E+07  4.7400000E+04  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=136
  6.4938000E+07  4.7400000E+04  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=137
  6.5412000E+07  4.7400000E+04  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=138
  6.5886000E+07  4.7400000E+04  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=139
  6.6360000E+07  4.7400000E+04  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=140
  6.6834000E+07  4.7400000E+04  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=141
  6.7308000E+07  4.7400000E+04  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=142
  6.7782000E+07  4.7400000E+04  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=143
  6.8256000E+07  4.7400000E+04  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=144
  6.8730000E+07  4.7400000E+04  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=145
  6.9204000E+07  4.7400000E+04  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=146
  6.9678000E+07  4.7400000E+04  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=147
  7.0152000E+07  4.7400000E+04  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=148
  7.0626000E+07  4.7400000E+04  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=149
  7.1100000E+07  4.7400000E+04  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=150
  150            9.4139571E+01  7.1100000E+07                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  4.7400000E+05  4.7400000E+04  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=1
  9.4800000E+05  4.7400000E+04  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=2
  1.4220000E+06  4.7400000E+04  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=3
  1.8960000E+06  4.7400000E+04  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=4
  2.3700000E+06  4.7400000E+04  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=5
  2.8440000E+06  4.7400000E+04  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=6
  3.3180000E+06  4.7400000E+04  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=7
  3.7920000E+06  4.7400000E+04  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=8
  4.2660000E+06  4.7400000E+04  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=9
  4.7400000E+06  4.7400000E+04  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=10
  5.2140000E+06  4.7400000E+04  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=11
  5.6880000E+06  4.7400000E+04  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=12
  6.1620000E+06  4.7400000E+04  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=13
  6.6360000E+06  4.7400000E+04  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=14
  7.1100000E+06  4.7400000E+04  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=15
  7.5840000E+06  4.7400000E+04  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=16
  8.0580000E+06  4.7400000E+04  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=17
  8.5320000E+06  4.7400000E+04  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=18
  9.0060000E+06  4.7400000E+04  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=19
  9.4800000E+06  4.7400000E+04  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=20
  9.9540000E+06  4.7400000E+04  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=21
  1.0428000E+07  4.7400000E+04  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=22
  1.0902000E+07  4.7400000E+04  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=23
  1.1376000E+07  4.7400000E+04  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=24
  1.1850000E+07  4.7400000E+04  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=25
  1.2324000E+07  4.7400000E+04  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=26
  1.2798000E+07  4.7400000E+04  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=27
  1.3272000E+07  4.7400000E+04  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=28
  1.3746000E+07  4.7400000E+04  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=29
  1.4220000E+07  4.7400000E+04  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=30
  1.4694000E+07  4.7400000E+04  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=31
  1.5168000E+07  4.7400000E+04  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=32
  1.5642000E+07  4.7400000E+04  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=33
  1.6116000E+07  4.7400000E+04  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=34
  1.6590000E+07  4.7400000E+04  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=35
  1.7064000E+07  4.7400000E+04  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=36
  1.7538000E+07  4.7400000E+04  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=37
  1.8012000E+07  4.7400000E+04  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=38
  1.8486000E+07  4.7400000E+04  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=39
  1.8960000E+07  4.7400000E+04  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=40
  1.9434000E+07  4.7400000E+04  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=41
  1.9908000E+07  4.7400000E+04  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=42
  2.0382000E+07  4.7400000E+04  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=43
  2.0856000E+07  4.7400000E+04  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=44
  2.1330000E+07  4.7400000E+04  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=45
  2.1804000E+07  4.7400000E+04  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=46
  2.2278000E+07  4.7400000E+04  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=47
  2.2752000E+07  4.7400000E+04  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=48
  2.3226000E+07  4.7400000E+04  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=49
  2.3700000E+07  4.7400000E+04  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=50
  2.4174000E+07  4.7400000E+04  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=51
  2.4648000E+07  4.7400000E+04  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=52
  2.5122000E+07  4.7400000E+04  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=53
  2.5596000E+07  4.7400000E+04  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=54
  2.6070000E+07  4.7400000E+04  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=55
  2.6544000E+07  4.7400000E+04  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=56
  2.7018000E+07  4.7400000E+04  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=57
  2.7492000E+07  4.7400000E+04  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=58
  2.7966000E+07  4.7400000E+04  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=59
  2.8440000E+07  4.7400000E+04  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=60
  2.8914000E+07  4.7400000E+04  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=61
  2.9388000E+07  4.7400000E+04  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=62
  2.9862000E+07  4.7400000E+04  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=63
  3.0336000E+07  4.7400000E+04  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=64
  3.0810000E+07  4.7400000E+04  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=65
  3.1284000E+07  4.7400000E+04  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=66
  3.1758000E+07  4.7400000E+04  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=67
  3.2232000E+07  4.7400000E+04  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=68
  3.2706000E+07  4.7400000E+04  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=69
  3.3180000E+07  4.7400000E+04  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=70
  3.3654000E+07  4.7400000E+04  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=71
  3.4128000E+07  4.7400000E+04  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=72
  3.4602000E+07  4.7400000E+04  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=73
  3.5076000E+07  4.7400000E+04  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=74
  3.5550000E+07  4.7400000E+04  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=75
  3.6024000E+07  4.7400000E+04  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=76
  3.6498000E+07  4.7400000E+04  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=77
  3.6972000E+07  4.7400000E+04  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=78
  3.7446000E+07  4.7400000E+04  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=79
  3.7920000E+07  4.7400000E+04  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=80
  3.8394000E+07  4.7400000E+04  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=81
  3.8868000E+07  4.7400000E+04  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=82
  3.9342000E+07  4.7400000E+04  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=83
  3.9816000E+07  4.7400000E+04  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=84
  4.0290000E+07  4.7400000E+04  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=85
  4.0764000E+07  4.7400000E+04  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=86
  4.1238000E+07  4.7400000E+04  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=87
  4.1712000E+07  4.7400000E+04  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=88
  4.2186000E+07  4.7400000E+04  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=89
  4.2660000E+07  4.7400000E+04  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=90
  4.3134000E+07  4.7400000E+04  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=91
  4.3608000E+07  4.7400000E+04  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=92
  4.4082000E+07  4.7400000E+04  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=93
  4.4556000E+07  4.7400000E+04  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=94
  4.5030000E+07  4.7400000E+04  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=95
  4.5504000E+07  4.7400000E+04  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=96
  4.5978000E+07  4.7400000E+04  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=97
  4.6452000E+07  4.7400000E+04  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=98
  4.6926000E+07  4.7400000E+04  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=99
  4.7400000E+07  4.7400000E+04  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=100
  4.7874000E+07  4.7400000E+04  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=101
  4.8348000E+07  4.7400000E+04  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=102
  4.8822000E+07  4.7400000E+04  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=103
  4.9296000E+07  4.7400000E+04  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=104
  4.9770000E+07  4.7400000E+04  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=105
  5.0244000E+07  4.7400000E+04  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=106
  5.0718000E+07  4.7400000E+04  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=107
  5.1192000E+07  4.7400000E+04  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=108
  5.1666000E+07  4.7400000E+04  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=109
  5.2140000E+07  4.7400000E+04  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=110
  5.2614000E+07  4.7400000E+04  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=111
  5.3088000E+07  4.7400000E+04  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=112
  5.3562000E+07  4.7400000E+04  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=113
  5.4036000E+07  4.7400000E+04  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=114
  5.4510000E+07  4.7400000E+04  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=115
  5.4984000E+07  4.7400000E+04  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=116
  5.5458000E+07  4.7400000E+04  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=117
  5.5932000E+07  4.7400000E+04  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=118
  5.6406000E+07  4.7400000E+04  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=119
  5.6880000E+07  4.7400000E+04  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=120
  5.7354000E+07  4.7400000E+04  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=121
  5.7828000E+07  4.7400000E+04  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=122
  5.8302000E+07  4.7400000E+04  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=123
  5.8776000E+07  4.7400000E+04  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=124
  5.9250000E+07  4.7400000E+04  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=125
  5.9724000E+07  4.7400000E+04  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=126
  6.0198000E+07  4.7400000E+04  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=127
  6.0672000E+07  4.7400000E+04  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=128
  6.1146000E+07  4.7400000E+04  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=129
  6.1620000E+07  4.7400000E+04  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=130
  6.2094000E+07  4.7400000E+04  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=131
  6.2568000E+07  4.7400000E+04  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=132
  6.3042000E+07  4.7400000E+04  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=133
  6.3516000E+07  4.7400000E+04  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=134
  6.3990000E+07  4.7400000E+04  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=135
  6.4464000E+07  4.7400000E+04  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=136
  6.4938000E+07  4.7400000E+04  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=137
  6.5412000E+07  4.7400000E+04  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=138
  6.5886000E+07  4.7400000E+04  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=139
  6.6360000E+07  4.7400000E+04  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=140
  6.6834000E+07  4.7400000E+04  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=141
  6.7308000E+07  4.7400000E+04  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=142
  6.7782000E+07  4.7400000E+04  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=143
  6.8256000E+07  4.7400000E+04  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=144
  6.8730000E+07  4.7400000E+04  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=145
  6.9204000E+07  4.7400000E+04  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=146
  6.9678000E+07  4.7400000E+04  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=147
  7.0152000E+07  4.7400000E+04  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=148
  7.0626000E+07  4.7400000E+04  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=149
  7.1100000E+07  4.7400000E+04  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=3, CurvPnt#=150
  150            1.0795017E+02  7.1100000E+07                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  4.7400000E+05  4.7400000E+04  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=1
  9.4800000E+05  4.7400000E+04  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=2
  1.4220000E+06  4.7400000E+04  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=3
  1.8960000E+06  4.7400000E+04  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=4
  2.3700000E+06  4.7400000E+04  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=5
  2.8440000E+06  4.7400000E+04  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=6
  3.3180000E+06  4.7400000E+04  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=7
  3.7920000E+06  4.7400000E+04  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=8
  4.2660000E+06  4.7400000E+04  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=9
  4.7400000E+06  4.7400000E+04  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=10
  5.2140000E+06  4.7400000E+04  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=11
  5.6880000E+06  4.7400000E+04  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=12
  6.1620000E+06  4.7400000E+04  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=13
  6.6360000E+06  4.7400000E+04  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=14
  7.1100000E+06  4.7400000E+04  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=15
  7.5840000E+06  4.7400000E+04  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=16
  8.0580000E+06  4.7400000E+04  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=17
  8.5320000E+06  4.7400000E+04  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=18
  9.0060000E+06  4.7400000E+04  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=19
  9.4800000E+06  4.7400000E+04  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=20
  9.9540000E+06  4.7400000E+04  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=21
  1.0428000E+07  4.7400000E+04  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=22
  1.0902000E+07  4.7400000E+04  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=23
  1.1376000E+07  4.7400000E+04  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=24
  1.1850000E+07  4.7400000E+04  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=25
  1.2324000E+07  4.7400000E+04  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=26
  1.2798000E+07  4.7400000E+04  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=27
  1.3272000E+07  4.7400000E+04  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=28
  1.3746000E+07  4.7400000E+04  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=29
  1.4220000E+07  4.7400000E+04  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=30
  1.4694000E+07  4.7400000E+04  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=31
  1.5168000E+07  4.7400000E+04  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=32
  1.5642000E+07  4.7400000E+04  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=33
  1.6116000E+07  4.7400000E+04  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=34
  1.6590000E+07  4.7400000E+04  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=35
  1.7064000E+07  4.7400000E+04  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=36
  1.7538000E+07  4.7400000E+04  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=37
  1.8012000E+07  4.7400000E+04  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=38
  1.8486000E+07  4.7400000E+04  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=39
  1.8960000E+07  4.7400000E+04  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=40
  1.9434000E+07  4.7400000E+04  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=41
  1.9908000E+07  4.7400000E+04  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=42
  2.0382000E+07  4.7400000E+04  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=43
  2.0856000E+07  4.7400000E+04  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=44
  2.1330000E+07  4.7400000E+04  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=45
  2.1804000E+07  4.7400000E+04  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=46
  2.2278000E+07  4.7400000E+04  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=47
  2.2752000E+07  4.7400000E+04  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=48
  2.3226000E+07  4.7400000E+04  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=49
  2.3700000E+07  4.7400000E+04  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=50
  2.4174000E+07  4.7400000E+04  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=51
  2.4648000E+07  4.7400000E+04  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=52
  2.5122000E+07  4.7400000E+04  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=53
  2.5596000E+07  4.7400000E+04  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=54
  2.6070000E+07  4.7400000E+04  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=55
  2.6544000E+07  4.7400000E+04  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=56
  2.7018000E+07  4.7400000E+04  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=57
  2.7492000E+07  4.7400000E+04  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=58
  2.7966000E+07  4.7400000E+04  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=59
  2.8440000E+07  4.7400000E+04  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=60
  2.8914000E+07  4.7400000E+04  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=61
  2.9388000E+07  4.7400000E+04  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=62
  2.9862000E+07  4.7400000E+04  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=63
  3.0336000E+07  4.7400000E+04  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=64
  3.0810000E+07  4.7400000E+04  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=65
  3.1284000E+07  4.7400000E+04  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=66
  3.1758000E+07  4.7400000E+04  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=67
  3.2232000E+07  4.7400000E+04  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=68
  3.2706000E+07  4.7400000E+04  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=69
  3.3180000E+07  4.7400000E+04  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=70
  3.3654000E+07  4.7400000E+04  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=71
  3.4128000E+07  4.7400000E+04  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=72
  3.4602000E+07  4.7400000E+04  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=73
  3.5076000E+07  4.7400000E+04  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=74
  3.5550000E+07  4.7400000E+04  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=75
  3.6024000E+07  4.7400000E+04  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=76
  3.6498000E+07  4.7400000E+04  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=77
  3.6972000E+07  4.7400000E+04  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=78
  3.7446000E+07  4.7400000E+04  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=79
  3.7920000E+07  4.7400000E+04  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=80
  3.8394000E+07  4.7400000E+04  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=81
  3.8868000E+07  4.7400000E+04  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=82
  3.9342000E+07  4.7400000E+04  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=83
  3.9816000E+07  4.7400000E+04  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=84
  4.0290000E+07  4.7400000E+04  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=85
  4.0764000E+07  4.7400000E+04  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=86
  4.1238000E+07  4.7400000E+04  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=87
  4.1712000E+07  4.7400000E+04  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=88
  4.2186000E+07  4.7400000E+04  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=89
  4.2660000E+07  4.7400000E+04  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=90
  4.3134000E+07  4.7400000E+04  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=91
  4.3608000E+07  4.7400000E+04  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=92
  4.4082000E+07  4.7400000E+04  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=93
  4.4556000E+07  4.7400000E+04  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=94
  4.5030000E+07  4.7400000E+04  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=95
  4.5504000E+07  4.7400000E+04  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=96
  4.5978000E+07  4.7400000E+04  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=97
  4.6452000E+07  4.7400000E+04  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=98
  4.6926000E+07  4.7400000E+04  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=99
  4.7400000E+07  4.7400000E+04  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=100
  4.7874000E+07  4.7400000E+04  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=101
  4.8348000E+07  4.7400000E+04  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=102
  4.8822000E+07  4.7400000E+04  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=103
  4.9296000E+07  4.7400000E+04  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=104
  4.9770000E+07  4.7400000E+04  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=105
  5.0244000E+07  4.7400000E+04  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=106
  5.0718000E+07  4.7400000E+04  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=107
  5.1192000E+07  4.7400000E+04  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=108
  5.1666000E+07  4.7400000E+04  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=109
  5.2140000E+07  4.7400000E+04  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=110
  5.2614000E+07  4.7400000E+04  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=111
  5.3088000E+07  4.7400000E+04  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=112
  5.3562000E+07  4.7400000E+04  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=113
  5.4036000E+07  4.7400000E+04  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=114
  5.4510000E+07  4.7400000E+04  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=115
  5.4984000E+07  4.7400000E+04  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=116
  5.5458000E+07  4.7400000E+04  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=117
  5.5932000E+07  4.7400000E+04  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=118
  5.6406000E+07  4.7400000E+04  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=119
  5.6880000E+07  4.7400000E+04  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=120
  5.7354000E+07  4.7400000E+04  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=121
  5.7828000E+07  4.7400000E+04  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=122
  5.8302000E+07  4.7400000E+04  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=123
  5.8776000E+07  4.7400000E+04  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=124
  5.9250000E+07  4.7400000E+04  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=125
  5.9724000E+07  4.7400000E+04  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=126
  6.0198000E+07  4.7400000E+04  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=127
  6.0672000E+07  4.7400000E+04  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=128
  6.1146000E+07  4.7400000E+04  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=129
  6.1620000E+07  4.7400000E+04  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=130
  6.2094000E+07  4.7400000E+04  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=131
  6.2568000E+07  4.7400000E+04  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=132
  6.3042000E+07  4.7400000E+04  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=133
  6.3516000E+07  4.7400000E+04  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=134
  6.3990000E+07  4.7400000E+04  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=135
  6.4464000E+07  4.7400000E+04  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=136
  6.4938000E+07  4.7400000E+04  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=137
  6.5412000E+07  4.7400000E+04  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=138
  6.5886000E+07  4.7400000E+04  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=139
  6.6360000E+07  4.7400000E+04  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=140
  6.6834000E+07  4.7400000E+04  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=141
  6.7308000E+07  4.7400000E+04  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=142
  6.7782000E+07  4.7400000E+04  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=143
  6.8256000E+07  4.7400000E+04  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=144
  6.8730000E+07  4.7400000E+04  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=145
  6.9204000E+07  4.7400000E+04  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=146
  6.9678000E+07  4.7400000E+04  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=147
  7.0152000E+07  4.7400000E+04  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=148
  7.0626000E+07  4.7400000E+04  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=149
  7.1100000E+07  4.7400000E+04  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=4, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    5  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.8585862E-02  4.2000000E+01  1.0763050E+02 -1.1523234E+02  4.7400000E+04 Line 10(  1): nodal depth, y, M, V, p, EI
  1.5000000E-01  1.7299919E-02  5.7026404E+01  9.1731110E+01 -1.0725950E+02  4.7400000E+04 Line 10(  2): nodal depth, y, M, V, p, EI
  3.0000000E-01  1.6041046E-02  6.9794046E+01  7.7277562E+01 -9.9454484E+01  4.7400000E+04 Line 10(  3): nodal depth, y, M, V, p, EI
  4.5000000E-01  1.4815302E-02  8.0477887E+01  6.3979360E+01 -9.1854875E+01  4.7400000E+04 Line 10(  4): nodal depth, y, M, V, p, EI
  6.0000000E-01  1.3627761E-02  8.9248369E+01  5.1803335E+01 -8.4492116E+01  4.7400000E+04 Line 10(  5): nodal depth, y, M, V, p, EI
  7.5000000E-01  1.2482584E-02  9.6270705E+01  4.0712025E+01 -7.7392018E+01  4.7400000E+04 Line 10(  6): nodal depth, y, M, V, p, EI
  9.0000000E-01  1.1383105E-02  1.0170429E+02  3.0664480E+01 -7.0575249E+01  4.7400000E+04 Line 10(  7): nodal depth, y, M, V, p, EI
  1.0500000E+00  1.0331903E-02  1.0570222E+02  2.1617002E+01 -6.4057799E+01  4.7400000E+04 Line 10(  8): nodal depth, y, M, V, p, EI
  1.2000000E+00  9.3308766E-03  1.0841093E+02  1.3523809E+01 -5.7851435E+01  4.7400000E+04 Line 10(  9): nodal depth, y, M, V, p, EI
  1.3500000E+00  8.3813110E-03  1.0996992E+02  6.3376419E+00 -5.1964128E+01  4.7400000E+04 Line 10( 10): nodal depth, y, M, V, p, EI
  1.5000000E+00  7.4839463E-03  1.1051160E+02  1.0297247E-02 -4.6400467E+01  4.7400000E+04 Line 10( 11): nodal depth, y, M, V, p, EI
  1.6500000E+00  6.6390397E-03  1.1016109E+02 -5.5068913E+00 -4.1162046E+01  4.7400000E+04 Line 10( 12): nodal depth, y, M, V, p, EI
  1.8000000E+00  5.8464247E-03  1.0903630E+02 -1.0262632E+01 -3.6247833E+01  4.7400000E+04 Line 10( 13): nodal depth, y, M, V, p, EI
  1.9500000E+00  5.1055675E-03  1.0724784E+02 -1.4305309E+01 -3.1654518E+01  4.7400000E+04 Line 10( 14): nodal depth, y, M, V, p, EI
  2.1000000E+00  4.4156190E-03  1.0489916E+02 -1.7682660E+01 -2.7376838E+01  4.7400000E+04 Line 10( 15): nodal depth, y, M, V, p, EI
  2.2500000E+00  3.7754644E-03  1.0208663E+02 -2.0441514E+01 -2.3407879E+01  4.7400000E+04 Line 10( 16): nodal depth, y, M, V, p, EI
  2.4000000E+00  3.1837687E-03  9.8899686E+01 -2.2627557E+01 -1.9739366E+01  4.7400000E+04 Line 10( 17): nodal depth, y, M, V, p, EI
  2.5500000E+00  2.6390190E-03  9.5421040E+01 -2.4285154E+01 -1.6361918E+01  4.7400000E+04 Line 10( 18): nodal depth, y, M, V, p, EI
  2.7000000E+00  2.1395642E-03  9.1726862E+01 -2.5457195E+01 -1.3265298E+01  4.7400000E+04 Line 10( 19): nodal depth, y, M, V, p, EI
  2.8500000E+00  1.6836505E-03  8.7887014E+01 -2.6184990E+01 -1.0438633E+01  4.7400000E+04 Line 10( 20): nodal depth, y, M, V, p, EI
  3.0000000E+00  1.2694554E-03  8.3965294E+01 -2.6770684E+01 -7.8706237E+00  4.7400000E+04 Line 10( 21): nodal depth, y, M, V, p, EI
  3.1500000E+00  8.9511726E-04  7.9940931E+01 -2.7514710E+01 -5.5497270E+00  4.7400000E+04 Line 10( 22): nodal depth, y, M, V, p, EI
  3.3000000E+00  5.5872573E-04  7.5787604E+01 -2.8190747E+01 -3.4640995E+00  4.7400000E+04 Line 10( 23): nodal depth, y, M, V, p, EI
  3.4500000E+00  2.5830933E-04  7.1552451E+01 -2.8570669E+01 -1.6015179E+00  4.7400000E+04 Line 10( 24): nodal depth, y, M, V, p, EI
  3.6000000E+00 -8.1422956E-06  6.7277597E+01 -2.8686996E+01  5.0482233E-02  4.7400000E+04 Line 10( 25): nodal depth, y, M, V, p, EI
  3.7500000E+00 -2.4265836E-04  6.3000431E+01 -2.8570374E+01  1.5044818E+00  4.7400000E+04 Line 10( 26): nodal depth, y, M, V, p, EI
  3.9000000E+00 -4.4726915E-04  5.8753888E+01 -2.8249558E+01  2.7730687E+00  4.7400000E+04 Line 10( 27): nodal depth, y, M, V, p, EI
  4.0500000E+00 -6.2399043E-04  5.4566729E+01 -2.7751422E+01  3.8687407E+00  4.7400000E+04 Line 10( 28): nodal depth, y, M, V, p, EI
  4.2000000E+00 -7.7480979E-04  5.0463820E+01 -2.7100980E+01  4.8038207E+00  4.7400000E+04 Line 10( 29): nodal depth, y, M, V, p, EI
  4.3500000E+00 -9.0167481E-04  4.6466411E+01 -2.6321415E+01  5.5903838E+00  4.7400000E+04 Line 10( 30): nodal depth, y, M, V, p, EI
  4.5000000E+00 -1.0064830E-03  4.2592405E+01 -2.5434121E+01  6.2401945E+00  4.7400000E+04 Line 10( 31): nodal depth, y, M, V, p, EI
  4.6500000E+00 -1.0910732E-03  3.8856620E+01 -2.4458758E+01  6.7646541E+00  4.7400000E+04 Line 10( 32): nodal depth, y, M, V, p, EI
  4.8000000E+00 -1.1572189E-03  3.5271049E+01 -2.3413302E+01  7.1747572E+00  4.7400000E+04 Line 10( 33): nodal depth, y, M, V, p, EI
  4.9500000E+00 -1.2066220E-03  3.1845103E+01 -2.2314116E+01  7.4810563E+00  4.7400000E+04 Line 10( 34): nodal depth, y, M, V, p, EI
  5.1000000E+00 -1.2409087E-03  2.8585849E+01 -2.1176014E+01  7.6936340E+00  4.7400000E+04 Line 10( 35): nodal depth, y, M, V, p, EI
  5.2500000E+00 -1.2616262E-03  2.5498237E+01 -2.0012335E+01  7.8220825E+00  4.7400000E+04 Line 10( 36): nodal depth, y, M, V, p, EI
  5.4000000E+00 -1.2702401E-03  2.2585315E+01 -1.8835017E+01  7.8754887E+00  4.7400000E+04 Line 10( 37): nodal depth, y, M, V, p, EI
  5.5500000E+00 -1.2681331E-03  1.9848434E+01 -1.7654674E+01  7.8624255E+00  4.7400000E+04 Line 10( 38): nodal depth, y, M, V, p, EI
  5.7000000E+00 -1.2566044E-03  1.7287441E+01 -1.6480671E+01  7.7909475E+00  4.7400000E+04 Line 10( 39): nodal depth, y, M, V, p, EI
  5.8500000E+00 -1.2368697E-03  1.4900858E+01 -1.5321205E+01  7.6685920E+00  4.7400000E+04 Line 10( 40): nodal depth, y, M, V, p, EI
  6.0000000E+00 -1.2100617E-03  1.2686055E+01 -1.4183382E+01  7.5023827E+00  4.7400000E+04 Line 10( 41): nodal depth, y, M, V, p, EI
  6.1500000E+00 -1.1772319E-03  1.0639405E+01 -1.3073291E+01  7.2988378E+00  4.7400000E+04 Line 10( 42): nodal depth, y, M, V, p, EI
  6.3000000E+00 -1.1393517E-03  8.7564343E+00 -1.1996079E+01  7.0639808E+00  4.7400000E+04 Line 10( 43): nodal depth, y, M, V, p, EI
  6.4500000E+00 -1.0973150E-03  7.0319543E+00 -1.0956029E+01  6.8033533E+00  4.7400000E+04 Line 10( 44): nodal depth, y, M, V, p, EI
  6.6000000E+00 -1.0519404E-03  5.4601894E+00 -9.9566255E+00  6.5220304E+00  4.7400000E+04 Line 10( 45): nodal depth, y, M, V, p, EI
  6.7500000E+00 -1.0039739E-03  4.0348905E+00 -9.0006253E+00  6.2246380E+00  4.7400000E+04 Line 10( 46): nodal depth, y, M, V, p, EI
  6.9000000E+00 -9.5409206E-04  2.7494391E+00 -8.0901247E+00  5.9153708E+00  4.7400000E+04 Line 10( 47): nodal depth, y, M, V, p, EI
  7.0500000E+00 -9.0290514E-04  1.5969427E+00 -7.2266210E+00  5.5980119E+00  4.7400000E+04 Line 10( 48): nodal depth, y, M, V, p, EI
  7.2000000E+00 -8.5096017E-04  5.7031968E-01 -6.4110736E+00  5.2759531E+00  4.7400000E+04 Line 10( 49): nodal depth, y, M, V, p, EI
  7.3500000E+00 -7.9874448E-04 -3.3762358E-01 -5.6439609E+00  4.9522158E+00  4.7400000E+04 Line 10( 50): nodal depth, y, M, V, p, EI
  7.5000000E+00 -7.4668906E-04 -1.1341247E+00 -4.9253344E+00  4.6294721E+00  4.7400000E+04 Line 10( 51): nodal depth, y, M, V, p, EI
  7.6500000E+00 -6.9517198E-04 -1.8264046E+00 -4.2548690E+00  4.3100663E+00  4.7400000E+04 Line 10( 52): nodal depth, y, M, V, p, EI
  7.8000000E+00 -6.4452187E-04 -2.4216143E+00 -3.6319113E+00  3.9960356E+00  4.7400000E+04 Line 10( 53): nodal depth, y, M, V, p, EI
  7.9500000E+00 -5.9502126E-04 -2.9267892E+00 -3.0555238E+00  3.6891318E+00  4.7400000E+04 Line 10( 54): nodal depth, y, M, V, p, EI
  8.1000000E+00 -5.4690995E-04 -3.3488087E+00 -2.5245258E+00  3.3908417E+00  4.7400000E+04 Line 10( 55): nodal depth, y, M, V, p, EI
  8.2500000E+00 -5.0038826E-04 -3.6943626E+00 -2.0375321E+00  3.1024072E+00  4.7400000E+04 Line 10( 56): nodal depth, y, M, V, p, EI
  8.4000000E+00 -4.5562023E-04 -3.9699231E+00 -1.5929881E+00  2.8248454E+00  4.7400000E+04 Line 10( 57): nodal depth, y, M, V, p, EI
  8.5500000E+00 -4.1273665E-04 -4.1817211E+00 -1.1892022E+00  2.5589672E+00  4.7400000E+04 Line 10( 58): nodal depth, y, M, V, p, EI
  8.7000000E+00 -3.7183807E-04 -4.3357280E+00 -8.2437495E-01  2.3053960E+00  4.7400000E+04 Line 10( 59): nodal depth, y, M, V, p, EI
  8.8500000E+00 -3.3299759E-04 -4.4376414E+00 -4.9662637E-01  2.0645850E+00  4.7400000E+04 Line 10( 60): nodal depth, y, M, V, p, EI
  9.0000000E+00 -2.9626358E-04 -4.4928742E+00 -2.0401993E-01  1.8368342E+00  4.7400000E+04 Line 10( 61): nodal depth, y, M, V, p, EI
  9.1500000E+00 -2.6166226E-04 -4.5065480E+00  5.5415590E-02  1.6223060E+00  4.7400000E+04 Line 10( 62): nodal depth, y, M, V, p, EI
  9.3000000E+00 -2.2920013E-04 -4.4834891E+00  2.8366660E-01  1.4210408E+00  4.7400000E+04 Line 10( 63): nodal depth, y, M, V, p, EI
  9.4500000E+00 -1.9886624E-04 -4.4282269E+00  4.8271747E-01  1.2329707E+00  4.7400000E+04 Line 10( 64): nodal depth, y, M, V, p, EI
  9.6000000E+00 -1.7063436E-04 -4.3449960E+00  6.5453525E-01  1.0579330E+00  4.7400000E+04 Line 10( 65): nodal depth, y, M, V, p, EI
  9.7500000E+00 -1.4446497E-04 -4.2377390E+00  8.0105643E-01  8.9568280E-01  4.7400000E+04 Line 10( 66): nodal depth, y, M, V, p, EI
  9.9000000E+00 -1.2030717E-04 -4.1101119E+00  9.2417547E-01  7.4590443E-01  4.7400000E+04 Line 10( 67): nodal depth, y, M, V, p, EI
  1.0050000E+01 -9.8100365E-05 -3.9654914E+00  1.0257350E+00  6.0822226E-01  4.7400000E+04 Line 10( 68): nodal depth, y, M, V, p, EI
  1.0200000E+01 -7.7775919E-05 -3.8069827E+00  1.1075174E+00  4.8221070E-01  4.7400000E+04 Line 10( 69): nodal depth, y, M, V, p, EI
  1.0350000E+01 -5.9258584E-05 -3.6374291E+00  1.1712385E+00  3.6740322E-01  4.7400000E+04 Line 10( 70): nodal depth, y, M, V, p, EI
  1.0500000E+01 -4.2467877E-05 -3.4594226E+00  1.2185413E+00  2.6330084E-01  4.7400000E+04 Line 10( 71): nodal depth, y, M, V, p, EI
  1.0650000E+01 -2.7319301E-05 -3.2753146E+00  1.2509923E+00  1.6937967E-01  4.7400000E+04 Line 10( 72): nodal depth, y, M, V, p, EI
  1.0800000E+01 -1.3725463E-05 -3.0872277E+00  1.2700781E+00  8.5097873E-02  4.7400000E+04 Line 10( 73): nodal depth, y, M, V, p, EI
  1.0950000E+01 -1.5970817E-06 -2.8970679E+00  1.2772031E+00  9.9019066E-03  4.7400000E+04 Line 10( 74): nodal depth, y, M, V, p, EI
  1.1100000E+01  9.1561096E-06 -2.7065368E+00  1.2736882E+00 -5.6767880E-02  4.7400000E+04 Line 10( 75): nodal depth, y, M, V, p, EI
  1.1250000E+01  1.8624552E-05 -2.5171443E+00  1.2607702E+00 -1.1547223E-01  4.7400000E+04 Line 10( 76): nodal depth, y, M, V, p, EI
  1.1400000E+01  2.6898148E-05 -2.3302210E+00  1.2396021E+00 -1.6676852E-01  4.7400000E+04 Line 10( 77): nodal depth, y, M, V, p, EI
  1.1550000E+01  3.4065627E-05 -2.1469306E+00  1.2112540E+00 -2.1120688E-01  4.7400000E+04 Line 10( 78): nodal depth, y, M, V, p, EI
  1.1700000E+01  4.0213992E-05 -1.9682823E+00  1.1767139E+00 -2.4932675E-01  4.7400000E+04 Line 10( 79): nodal depth, y, M, V, p, EI
  1.1850000E+01  4.5428047E-05 -1.7951429E+00  1.1368904E+00 -2.8165389E-01  4.7400000E+04 Line 10( 80): nodal depth, y, M, V, p, EI
  1.2000000E+01  4.9789976E-05 -1.6282489E+00  1.0926140E+00 -3.0869785E-01  4.7400000E+04 Line 10( 81): nodal depth, y, M, V, p, EI
  1.2150000E+01  5.3379003E-05 -1.4682171E+00  1.0446404E+00 -3.3094982E-01  4.7400000E+04 Line 10( 82): nodal depth, y, M, V, p, EI
  1.2300000E+01  5.6271091E-05 -1.3155564E+00  9.9365314E-01 -3.4888077E-01  4.7400000E+04 Line 10( 83): nodal depth, y, M, V, p, EI
  1.2450000E+01  5.8538707E-05 -1.1706781E+00  9.4026659E-01 -3.6293998E-01  4.7400000E+04 Line 10( 84): nodal depth, y, M, V, p, EI
  1.2600000E+01  6.0250620E-05 -1.0339060E+00  8.8502955E-01 -3.7355385E-01  4.7400000E+04 Line 10( 85): nodal depth, y, M, V, p, EI
  1.2750000E+01  6.1471756E-05 -9.0548586E-01  8.2842865E-01 -3.8112489E-01  4.7400000E+04 Line 10( 86): nodal depth, y, M, V, p, EI
  1.2900000E+01  6.2263072E-05 -7.8559464E-01  7.7089195E-01 -3.8603105E-01  4.7400000E+04 Line 10( 87): nodal depth, y, M, V, p, EI
  1.3050000E+01  6.2681479E-05 -6.7434886E-01  7.1279274E-01 -3.8862517E-01  4.7400000E+04 Line 10( 88): nodal depth, y, M, V, p, EI
  1.3200000E+01  6.2779785E-05 -5.7181260E-01  6.5445325E-01 -3.8923466E-01  4.7400000E+04 Line 10( 89): nodal depth, y, M, V, p, EI
  1.3350000E+01  6.2606660E-05 -4.7800481E-01  5.9614855E-01 -3.8816129E-01  4.7400000E+04 Line 10( 90): nodal depth, y, M, V, p, EI
  1.3500000E+01  6.2206634E-05 -3.9290616E-01  5.3811037E-01 -3.8568113E-01  4.7400000E+04 Line 10( 91): nodal depth, y, M, V, p, EI
  1.3650000E+01  6.1620102E-05 -3.1646520E-01  4.8053094E-01 -3.8204463E-01  4.7400000E+04 Line 10( 92): nodal depth, y, M, V, p, EI
  1.3800000E+01  6.0883349E-05 -2.4860403E-01  4.2356683E-01 -3.7747676E-01  4.7400000E+04 Line 10( 93): nodal depth, y, M, V, p, EI
  1.3950000E+01  6.0028588E-05 -1.8922335E-01  3.6734278E-01 -3.7217724E-01  4.7400000E+04 Line 10( 94): nodal depth, y, M, V, p, EI
  1.4100000E+01  5.9084005E-05 -1.3820695E-01  3.1195543E-01 -3.6632083E-01  4.7400000E+04 Line 10( 95): nodal depth, y, M, V, p, EI
  1.4250000E+01  5.8073819E-05 -9.5425700E-02  2.5747704E-01 -3.6005767E-01  4.7400000E+04 Line 10( 96): nodal depth, y, M, V, p, EI
  1.4400000E+01  5.7018335E-05 -6.0740854E-02  2.0395919E-01 -3.5351367E-01  4.7400000E+04 Line 10( 97): nodal depth, y, M, V, p, EI
  1.4550000E+01  5.5934018E-05 -3.4006952E-02  1.5143634E-01 -3.4679091E-01  4.7400000E+04 Line 10( 98): nodal depth, y, M, V, p, EI
  1.4700000E+01  5.4833559E-05 -1.5074104E-02  9.9929420E-02 -3.3996807E-01  4.7400000E+04 Line 10( 99): nodal depth, y, M, V, p, EI
  1.4850000E+01  5.3725944E-05 -3.7897644E-03  4.9449251E-02 -3.3310086E-01  4.7400000E+04 Line 10(100): nodal depth, y, M, V, p, EI
  1.5000000E+01  5.2616531E-05  0.0000000E+00  0.0000000E+00 -3.2622249E-01  4.7400000E+04 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  1.6538123E-02  4.2000000E+01  9.2935745E+01 -1.0253636E+02  4.7400000E+04 Line 10(  1): nodal depth, y, M, V, p, EI
  1.5000000E-01  1.5383420E-02  5.4912807E+01  7.8879727E+01 -9.5377207E+01  4.7400000E+04 Line 10(  2): nodal depth, y, M, V, p, EI
  3.0000000E-01  1.4254784E-02  6.5835171E+01  6.6147962E+01 -8.8379662E+01  4.7400000E+04 Line 10(  3): nodal depth, y, M, V, p, EI
  4.5000000E-01  1.3157399E-02  7.4924150E+01  5.4451297E+01 -8.1575873E+01  4.7400000E+04 Line 10(  4): nodal depth, y, M, V, p, EI
  6.0000000E-01  1.2095579E-02  8.2332504E+01  4.3758662E+01 -7.4992589E+01  4.7400000E+04 Line 10(  5): nodal depth, y, M, V, p, EI
  7.5000000E-01  1.1072841E-02  8.8208093E+01  3.4035347E+01 -6.8651612E+01  4.7400000E+04 Line 10(  6): nodal depth, y, M, V, p, EI
  9.0000000E-01  1.0091973E-02  9.2693381E+01  2.5243708E+01 -6.2570235E+01  4.7400000E+04 Line 10(  7): nodal depth, y, M, V, p, EI
  1.0500000E+00  9.1551062E-03  9.5925038E+01  1.7343816E+01 -5.6761659E+01  4.7400000E+04 Line 10(  8): nodal depth, y, M, V, p, EI
  1.2000000E+00  8.2637730E-03  9.8033643E+01  1.0294037E+01 -5.1235393E+01  4.7400000E+04 Line 10(  9): nodal depth, y, M, V, p, EI
  1.3500000E+00  7.4189748E-03  9.9143462E+01  4.0515597E+00 -4.5997644E+01  4.7400000E+04 Line 10( 10): nodal depth, y, M, V, p, EI
  1.5000000E+00  6.6212384E-03  9.9372303E+01 -1.4271394E+00 -4.1051678E+01  4.7400000E+04 Line 10( 11): nodal depth, y, M, V, p, EI
  1.6500000E+00  5.8706723E-03  9.8831444E+01 -6.1858779E+00 -3.6398168E+01  4.7400000E+04 Line 10( 12): nodal depth, y, M, V, p, EI
  1.8000000E+00  5.1670199E-03  9.7625608E+01 -1.0268405E+01 -3.2035523E+01  4.7400000E+04 Line 10( 13): nodal depth, y, M, V, p, EI
  1.9500000E+00  4.5097088E-03  9.5852997E+01 -1.3718084E+01 -2.7960194E+01  4.7400000E+04 Line 10( 14): nodal depth, y, M, V, p, EI
  2.1000000E+00  3.8978975E-03  9.3605369E+01 -1.6577621E+01 -2.4166964E+01  4.7400000E+04 Line 10( 15): nodal depth, y, M, V, p, EI
  2.2500000E+00  3.3305191E-03  9.0968152E+01 -1.8888834E+01 -2.0649219E+01  4.7400000E+04 Line 10( 16): nodal depth, y, M, V, p, EI
  2.4000000E+00  2.8063218E-03  8.8020588E+01 -2.0692465E+01 -1.7399195E+01  4.7400000E+04 Line 10( 17): nodal depth, y, M, V, p, EI
  2.5500000E+00  2.3239065E-03  8.4835909E+01 -2.2028021E+01 -1.4408220E+01  4.7400000E+04 Line 10( 18): nodal depth, y, M, V, p, EI
  2.7000000E+00  1.8817613E-03  8.1481525E+01 -2.2933657E+01 -1.1666920E+01  4.7400000E+04 Line 10( 19): nodal depth, y, M, V, p, EI
  2.8500000E+00  1.4782941E-03  7.8019234E+01 -2.3446083E+01 -9.1654237E+00  4.7400000E+04 Line 10( 20): nodal depth, y, M, V, p, EI
  3.0000000E+00  1.1118614E-03  7.4505444E+01 -2.3863005E+01 -6.8935406E+00  4.7400000E+04 Line 10( 21): nodal depth, y, M, V, p, EI
  3.1500000E+00  7.8079514E-04  7.0912646E+01 -2.4480590E+01 -4.8409299E+00  4.7400000E+04 Line 10( 22): nodal depth, y, M, V, p, EI
  3.3000000E+00  4.8338996E-04  6.7208403E+01 -2.5068436E+01 -2.9970178E+00  4.7400000E+04 Line 10( 23): nodal depth, y, M, V, p, EI
  3.4500000E+00  2.1788751E-04  6.3434334E+01 -2.5394530E+01 -1.3509025E+00  4.7400000E+04 Line 10( 24): nodal depth, y, M, V, p, EI
  3.6000000E+00 -1.7503718E-05  5.9627611E+01 -2.5487709E+01  1.0852305E-01  4.7400000E+04 Line 10( 25): nodal depth, y, M, V, p, EI
  3.7500000E+00 -2.2459070E-04  5.5821208E+01 -2.5375135E+01  1.3924623E+00  4.7400000E+04 Line 10( 26): nodal depth, y, M, V, p, EI
  3.9000000E+00 -4.0518026E-04  5.2044147E+01 -2.5082292E+01  2.5121176E+00  4.7400000E+04 Line 10( 27): nodal depth, y, M, V, p, EI
  4.0500000E+00 -5.6106533E-04  4.8321756E+01 -2.4632987E+01  3.4786051E+00  4.7400000E+04 Line 10( 28): nodal depth, y, M, V, p, EI
  4.2000000E+00 -6.9401286E-04  4.4675914E+01 -2.4049376E+01  4.3028797E+00  4.7400000E+04 Line 10( 29): nodal depth, y, M, V, p, EI
  4.3500000E+00 -8.0575346E-04  4.1125296E+01 -2.3351985E+01  4.9956715E+00  4.7400000E+04 Line 10( 30): nodal depth, y, M, V, p, EI
  4.5000000E+00 -8.9797257E-04  3.7685616E+01 -2.2559752E+01  5.5674299E+00  4.7400000E+04 Line 10( 31): nodal depth, y, M, V, p, EI
  4.6500000E+00 -9.7230293E-04  3.4369861E+01 -2.1690074E+01  6.0282782E+00  4.7400000E+04 Line 10( 32): nodal depth, y, M, V, p, EI
  4.8000000E+00 -1.0303185E-03  3.1188520E+01 -2.0758855E+01  6.3879746E+00  4.7400000E+04 Line 10( 33): nodal depth, y, M, V, p, EI
  4.9500000E+00 -1.0735294E-03  2.8149797E+01 -1.9780566E+01  6.6558820E+00  4.7400000E+04 Line 10( 34): nodal depth, y, M, V, p, EI
  5.1000000E+00 -1.1033780E-03  2.5259829E+01 -1.8768304E+01  6.8409436E+00  4.7400000E+04 Line 10( 35): nodal depth, y, M, V, p, EI
  5.2500000E+00 -1.1212362E-03  2.2522884E+01 -1.7733858E+01  6.9516644E+00  4.7400000E+04 Line 10( 36): nodal depth, y, M, V, p, EI
  5.4000000E+00 -1.1284032E-03  1.9941549E+01 -1.6687776E+01  6.9960996E+00  4.7400000E+04 Line 10( 37): nodal depth, y, M, V, p, EI
  5.5500000E+00 -1.1261042E-03  1.7516916E+01 -1.5639430E+01  6.9818461E+00  4.7400000E+04 Line 10( 38): nodal depth, y, M, V, p, EI
  5.7000000E+00 -1.1154903E-03  1.5248751E+01 -1.4597089E+01  6.9160396E+00  4.7400000E+04 Line 10( 39): nodal depth, y, M, V, p, EI
  5.8500000E+00 -1.0976380E-03  1.3135655E+01 -1.3567984E+01  6.8053554E+00  4.7400000E+04 Line 10( 40): nodal depth, y, M, V, p, EI
  6.0000000E+00 -1.0735504E-03  1.1175211E+01 -1.2558381E+01  6.6560125E+00  4.7400000E+04 Line 10( 41): nodal depth, y, M, V, p, EI
  6.1500000E+00 -1.0441582E-03  9.3641292E+00 -1.1573647E+01  6.4737805E+00  4.7400000E+04 Line 10( 42): nodal depth, y, M, V, p, EI
  6.3000000E+00 -1.0103209E-03  7.6983743E+00 -1.0618314E+01  6.2639896E+00  4.7400000E+04 Line 10( 43): nodal depth, y, M, V, p, EI
  6.4500000E+00 -9.7282936E-04  6.1732852E+00 -9.6961493E+00  6.0315420E+00  4.7400000E+04 Line 10( 44): nodal depth, y, M, V, p, EI
  6.6000000E+00 -9.3240746E-04  4.7836859E+00 -8.8102141E+00  5.7809263E+00  4.7400000E+04 Line 10( 45): nodal depth, y, M, V, p, EI
  6.7500000E+00 -8.8971483E-04  3.5239872E+00 -7.9629273E+00  5.5162319E+00  4.7400000E+04 Line 10( 46): nodal depth, y, M, V, p, EI
  6.9000000E+00 -8.4534941E-04  2.3882783E+00 -7.1561224E+00  5.2411664E+00  4.7400000E+04 Line 10( 47): nodal depth, y, M, V, p, EI
  7.0500000E+00 -7.9985032E-04  1.3704105E+00 -6.3911045E+00  4.9590720E+00  4.7400000E+04 Line 10( 48): nodal depth, y, M, V, p, EI
  7.2000000E+00 -7.5370072E-04  4.6407315E-01 -5.6687033E+00  4.6729445E+00  4.7400000E+04 Line 10( 49): nodal depth, y, M, V, p, EI
  7.3500000E+00 -7.0733083E-04 -3.3713952E-01 -4.9893236E+00  4.3854512E+00  4.7400000E+04 Line 10( 50): nodal depth, y, M, V, p, EI
  7.5000000E+00 -6.6112098E-04 -1.0396675E+00 -4.3529935E+00  4.0989501E+00  4.7400000E+04 Line 10( 51): nodal depth, y, M, V, p, EI
  7.6500000E+00 -6.1540463E-04 -1.6499322E+00 -3.7594091E+00  3.8155087E+00  4.7400000E+04 Line 10( 52): nodal depth, y, M, V, p, EI
  7.8000000E+00 -5.7047149E-04 -2.1742891E+00 -3.2079767E+00  3.5369232E+00  4.7400000E+04 Line 10( 53): nodal depth, y, M, V, p, EI
  7.9500000E+00 -5.2657044E-04 -2.6189879E+00 -2.6978522E+00  3.2647367E+00  4.7400000E+04 Line 10( 54): nodal depth, y, M, V, p, EI
  8.1000000E+00 -4.8391259E-04 -2.9901368E+00 -2.2279776E+00  3.0002580E+00  4.7400000E+04 Line 10( 55): nodal depth, y, M, V, p, EI
  8.2500000E+00 -4.4267410E-04 -3.2936735E+00 -1.7971148E+00  2.7445794E+00  4.7400000E+04 Line 10( 56): nodal depth, y, M, V, p, EI
  8.4000000E+00 -4.0299906E-04 -3.5353399E+00 -1.4038768E+00  2.4985942E+00  4.7400000E+04 Line 10( 57): nodal depth, y, M, V, p, EI
  8.5500000E+00 -3.6500219E-04 -3.7206620E+00 -1.0467562E+00  2.2630136E+00  4.7400000E+04 Line 10( 58): nodal depth, y, M, V, p, EI
  8.7000000E+00 -3.2877146E-04 -3.8549339E+00 -7.2415144E-01  2.0383831E+00  4.7400000E+04 Line 10( 59): nodal depth, y, M, V, p, EI
  8.8500000E+00 -2.9437061E-04 -3.9432049E+00 -4.3439038E-01  1.8250978E+00  4.7400000E+04 Line 10( 60): nodal depth, y, M, V, p, EI
  9.0000000E+00 -2.6184152E-04 -3.9902708E+00 -1.7575174E-01  1.6234175E+00  4.7400000E+04 Line 10( 61): nodal depth, y, M, V, p, EI
  9.1500000E+00 -2.3120656E-04 -4.0006678E+00  5.3515619E-02  1.4334807E+00  4.7400000E+04 Line 10( 62): nodal depth, y, M, V, p, EI
  9.3000000E+00 -2.0247064E-04 -3.9786690E+00  2.5517552E-01  1.2553180E+00  4.7400000E+04 Line 10( 63): nodal depth, y, M, V, p, EI
  9.4500000E+00 -1.7562334E-04 -3.9282840E+00  4.3098922E-01  1.0888647E+00  4.7400000E+04 Line 10( 64): nodal depth, y, M, V, p, EI
  9.6000000E+00 -1.5064072E-04 -3.8532596E+00  5.8270200E-01  9.3397247E-01  4.7400000E+04 Line 10( 65): nodal depth, y, M, V, p, EI
  9.7500000E+00 -1.2748719E-04 -3.7570836E+00  7.1203148E-01  7.9042055E-01  4.7400000E+04 Line 10( 66): nodal depth, y, M, V, p, EI
  9.9000000E+00 -1.0611708E-04 -3.6429895E+00  8.2065746E-01  6.5792587E-01  4.7400000E+04 Line 10( 67): nodal depth, y, M, V, p, EI
  1.0050000E+01 -8.6476232E-05 -3.5139623E+00  9.1021335E-01  5.3615264E-01  4.7400000E+04 Line 10( 68): nodal depth, y, M, V, p, EI
  1.0200000E+01 -6.8503409E-05 -3.3727465E+00  9.8227888E-01  4.2472114E-01  4.7400000E+04 Line 10( 69): nodal depth, y, M, V, p, EI
  1.0350000E+01 -5.2131574E-05 -3.2218545E+00  1.0383742E+00  3.2321576E-01  4.7400000E+04 Line 10( 70): nodal depth, y, M, V, p, EI
  1.0500000E+01 -3.7289099E-05 -3.0635754E+00  1.0799548E+00  2.3119242E-01  4.7400000E+04 Line 10( 71): nodal depth, y, M, V, p, EI
  1.0650000E+01 -2.3900854E-05 -2.8999854E+00  1.1084081E+00  1.4818529E-01  4.7400000E+04 Line 10( 72): nodal depth, y, M, V, p, EI
  1.0800000E+01 -1.1889184E-05 -2.7329580E+00  1.1250505E+00  7.3712939E-02  4.7400000E+04 Line 10( 73): nodal depth, y, M, V, p, EI
  1.0950000E+01 -1.1748037E-06 -2.5641748E+00  1.1311252E+00  7.2837831E-03  4.7400000E+04 Line 10( 74): nodal depth, y, M, V, p, EI
  1.1100000E+01  8.3224047E-06 -2.3951363E+00  1.1278016E+00 -5.1598909E-02  4.7400000E+04 Line 10( 75): nodal depth, y, M, V, p, EI
  1.1250000E+01  1.6682681E-05 -2.2271736E+00  1.1161742E+00 -1.0343262E-01  4.7400000E+04 Line 10( 76): nodal depth, y, M, V, p, EI
  1.1400000E+01  2.3985755E-05 -2.0614588E+00  1.0972634E+00 -1.4871168E-01  4.7400000E+04 Line 10( 77): nodal depth, y, M, V, p, EI
  1.1550000E+01  3.0310288E-05 -1.8990167E+00  1.0720157E+00 -1.8792379E-01  4.7400000E+04 Line 10( 78): nodal depth, y, M, V, p, EI
  1.1700000E+01  3.5733390E-05 -1.7407352E+00  1.0413054E+00 -2.2154702E-01  4.7400000E+04 Line 10( 79): nodal depth, y, M, V, p, EI
  1.1850000E+01  4.0330193E-05 -1.5873766E+00  1.0059359E+00 -2.5004720E-01  4.7400000E+04 Line 10( 80): nodal depth, y, M, V, p, EI
  1.2000000E+01  4.4173494E-05 -1.4395875E+00  9.6664164E-01 -2.7387566E-01  4.7400000E+04 Line 10( 81): nodal depth, y, M, V, p, EI
  1.2150000E+01  4.7333447E-05 -1.2979093E+00  9.2409091E-01 -2.9346737E-01  4.7400000E+04 Line 10( 82): nodal depth, y, M, V, p, EI
  1.2300000E+01  4.9877304E-05 -1.1627880E+00  8.7888791E-01 -3.0923928E-01  4.7400000E+04 Line 10( 83): nodal depth, y, M, V, p, EI
  1.2450000E+01  5.1869204E-05 -1.0345831E+00  8.3157579E-01 -3.2158907E-01  4.7400000E+04 Line 10( 84): nodal depth, y, M, V, p, EI
  1.2600000E+01  5.3370005E-05 -9.1357722E-01  7.8263955E-01 -3.3089403E-01  4.7400000E+04 Line 10( 85): nodal depth, y, M, V, p, EI
  1.2750000E+01  5.4437146E-05 -7.9998388E-01  7.3250923E-01 -3.3751031E-01  4.7400000E+04 Line 10( 86): nodal depth, y, M, V, p, EI
  1.2900000E+01  5.5124548E-05 -6.9395604E-01  6.8156304E-01 -3.4177220E-01  4.7400000E+04 Line 10( 87): nodal depth, y, M, V, p, EI
  1.3050000E+01  5.5482540E-05 -5.9559338E-01  6.3013075E-01 -3.4399175E-01  4.7400000E+04 Line 10( 88): nodal depth, y, M, V, p, EI
  1.3200000E+01  5.5557813E-05 -5.0494932E-01  5.7849698E-01 -3.4445844E-01  4.7400000E+04 Line 10( 89): nodal depth, y, M, V, p, EI
  1.3350000E+01  5.5393396E-05 -4.2203760E-01  5.2690467E-01 -3.4343905E-01  4.7400000E+04 Line 10( 90): nodal depth, y, M, V, p, EI
  1.3500000E+01  5.5028644E-05 -3.4683823E-01  4.7555842E-01 -3.4117759E-01  4.7400000E+04 Line 10( 91): nodal depth, y, M, V, p, EI
  1.3650000E+01  5.4499254E-05 -2.7930301E-01  4.2462795E-01 -3.3789537E-01  4.7400000E+04 Line 10( 92): nodal depth, y, M, V, p, EI
  1.3800000E+01  5.3837283E-05 -2.1936049E-01  3.7425146E-01 -3.3379116E-01  4.7400000E+04 Line 10( 93): nodal depth, y, M, V, p, EI
  1.3950000E+01  5.3071186E-05 -1.6692046E-01  3.2453902E-01 -3.2904135E-01  4.7400000E+04 Line 10( 94): nodal depth, y, M, V, p, EI
  1.4100000E+01  5.2225854E-05 -1.2187792E-01  2.7557590E-01 -3.2380029E-01  4.7400000E+04 Line 10( 95): nodal depth, y, M, V, p, EI
  1.4250000E+01  5.1322669E-05 -8.4116553E-02  2.2742583E-01 -3.1820055E-01  4.7400000E+04 Line 10( 96): nodal depth, y, M, V, p, EI
  1.4400000E+01  5.0379554E-05 -5.3511699E-02  1.8013430E-01 -3.1235324E-01  4.7400000E+04 Line 10( 97): nodal depth, y, M, V, p, EI
  1.4550000E+01  4.9411039E-05 -2.9932888E-02  1.3373167E-01 -3.0634844E-01  4.7400000E+04 Line 10( 98): nodal depth, y, M, V, p, EI
  1.4700000E+01  4.8428315E-05 -1.3245852E-02  8.8236374E-02 -3.0025556E-01  4.7400000E+04 Line 10( 99): nodal depth, y, M, V, p, EI
  1.4850000E+01  4.7439304E-05 -3.3140933E-03  4.3657931E-02 -2.9412368E-01  4.7400000E+04 Line 10(100): nodal depth, y, M, V, p, EI
  1.5000000E+01  4.6448719E-05  0.0000000E+00  0.0000000E+00 -2.8798206E-01  4.7400000E+04 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.0000000E+00  8.0722167E-03  3.0000000E+01  3.9392310E+01 -5.0047743E+01  4.7400000E+04 Line 10(  1): nodal depth, y, M, V, p, EI
  1.5000000E-01  7.4867438E-03  3.5369868E+01  3.2719893E+01 -4.6417812E+01  4.7400000E+04 Line 10(  2): nodal depth, y, M, V, p, EI
  3.0000000E-01  6.9180604E-03  3.9807951E+01  2.6771660E+01 -4.2891974E+01  4.7400000E+04 Line 10(  3): nodal depth, y, M, V, p, EI
  4.5000000E-01  6.3682732E-03  4.3393597E+01  2.1343514E+01 -3.9483294E+01  4.7400000E+04 Line 10(  4): nodal depth, y, M, V, p, EI
  6.0000000E-01  5.8390842E-03  4.6203511E+01  1.6417093E+01 -3.6202322E+01  4.7400000E+04 Line 10(  5): nodal depth, y, M, V, p, EI
  7.5000000E-01  5.3318272E-03  4.8311526E+01  1.1972619E+01 -3.3057329E+01  4.7400000E+04 Line 10(  6): nodal depth, y, M, V, p, EI
  9.0000000E-01  4.8475030E-03  4.9788410E+01  7.9892309E+00 -3.0054519E+01  4.7400000E+04 Line 10(  7): nodal depth, y, M, V, p, EI
  1.0500000E+00  4.3868125E-03  5.0701731E+01  4.4452742E+00 -2.7198237E+01  4.7400000E+04 Line 10(  8): nodal depth, y, M, V, p, EI
  1.2000000E+00  3.9501892E-03  5.1115759E+01  1.3185684E+00 -2.4491173E+01  4.7400000E+04 Line 10(  9): nodal depth, y, M, V, p, EI
  1.3500000E+00  3.5378298E-03  5.1091405E+01 -1.4133605E+00 -2.1934545E+01  4.7400000E+04 Line 10( 10): nodal depth, y, M, V, p, EI
  1.5000000E+00  3.1497226E-03  5.0686191E+01 -3.7730723E+00 -1.9528280E+01  4.7400000E+04 Line 10( 11): nodal depth, y, M, V, p, EI
  1.6500000E+00  2.7856753E-03  4.9954258E+01 -5.7830324E+00 -1.7271187E+01  4.7400000E+04 Line 10( 12): nodal depth, y, M, V, p, EI
  1.8000000E+00  2.4453405E-03  4.8946389E+01 -7.4654548E+00 -1.5161111E+01  4.7400000E+04 Line 10( 13): nodal depth, y, M, V, p, EI
  1.9500000E+00  2.1282398E-03  4.7710055E+01 -8.8421696E+00 -1.3195086E+01  4.7400000E+04 Line 10( 14): nodal depth, y, M, V, p, EI
  2.1000000E+00  1.8337862E-03  4.6289490E+01 -9.9345116E+00 -1.1369474E+01  4.7400000E+04 Line 10( 15): nodal depth, y, M, V, p, EI
  2.2500000E+00  1.5613054E-03  4.4725764E+01 -1.0763229E+01 -9.6800936E+00  4.7400000E+04 Line 10( 16): nodal depth, y, M, V, p, EI
  2.4000000E+00  1.3100553E-03  4.3056883E+01 -1.1348412E+01 -8.1223427E+00  4.7400000E+04 Line 10( 17): nodal depth, y, M, V, p, EI
  2.5500000E+00  1.0792435E-03  4.1317892E+01 -1.1709436E+01 -6.6913098E+00  4.7400000E+04 Line 10( 18): nodal depth, y, M, V, p, EI
  2.7000000E+00  8.6804469E-04  3.9540983E+01 -1.1864925E+01 -5.3818770E+00  4.7400000E+04 Line 10( 19): nodal depth, y, M, V, p, EI
  2.8500000E+00  6.7561531E-04  3.7755611E+01 -1.1832727E+01 -4.1888149E+00  4.7400000E+04 Line 10( 20): nodal depth, y, M, V, p, EI
  3.0000000E+00  5.0110790E-04  3.5988616E+01 -1.1817403E+01 -3.1068690E+00  4.7400000E+04 Line 10( 21): nodal depth, y, M, V, p, EI
  3.1500000E+00  3.4368369E-04  3.4208085E+01 -1.2022731E+01 -2.1308389E+00  4.7400000E+04 Line 10( 22): nodal depth, y, M, V, p, EI
  3.3000000E+00  2.0249749E-04  3.2379722E+01 -1.2276705E+01 -1.2554845E+00  4.7400000E+04 Line 10( 23): nodal depth, y, M, V, p, EI
  3.4500000E+00  7.6681423E-05  3.0523218E+01 -1.2406524E+01 -4.7542482E-01  4.7400000E+04 Line 10( 24): nodal depth, y, M, V, p, EI
  3.6000000E+00 -3.4645779E-05  2.8656118E+01 -1.2426070E+01  2.1480383E-01  4.7400000E+04 Line 10( 25): nodal depth, y, M, V, p, EI
  3.7500000E+00 -1.3237039E-04  2.6793945E+01 -1.2348408E+01  8.2069644E-01  4.7400000E+04 Line 10( 26): nodal depth, y, M, V, p, EI
  3.9000000E+00 -2.1737636E-04  2.4950327E+01 -1.2185775E+01  1.3477334E+00  4.7400000E+04 Line 10( 27): nodal depth, y, M, V, p, EI
  4.0500000E+00 -2.9053882E-04  2.3137114E+01 -1.1949595E+01  1.8013407E+00  4.7400000E+04 Line 10( 28): nodal depth, y, M, V, p, EI
  4.2000000E+00 -3.5271847E-04  2.1364508E+01 -1.1650480E+01  2.1868545E+00  4.7400000E+04 Line 10( 29): nodal depth, y, M, V, p, EI
  4.3500000E+00 -4.0475675E-04  1.9641177E+01 -1.1298254E+01  2.5094918E+00  4.7400000E+04 Line 10( 30): nodal depth, y, M, V, p, EI
  4.5000000E+00 -4.4747168E-04  1.7974374E+01 -1.0901968E+01  2.7743244E+00  4.7400000E+04 Line 10( 31): nodal depth, y, M, V, p, EI
  4.6500000E+00 -4.8165447E-04  1.6370052E+01 -1.0469924E+01  2.9862577E+00  4.7400000E+04 Line 10( 32): nodal depth, y, M, V, p, EI
  4.8000000E+00 -5.0806666E-04  1.4832975E+01 -1.0009704E+01  3.1500133E+00  4.7400000E+04 Line 10( 33): nodal depth, y, M, V, p, EI
  4.9500000E+00 -5.2743789E-04  1.3366823E+01 -9.5281944E+00  3.2701149E+00  4.7400000E+04 Line 10( 34): nodal depth, y, M, V, p, EI
  5.1000000E+00 -5.4046410E-04  1.1974292E+01 -9.0316200E+00  3.3508774E+00  4.7400000E+04 Line 10( 35): nodal depth, y, M, V, p, EI
  5.2500000E+00 -5.4780632E-04  1.0657195E+01 -8.5255743E+00  3.3963992E+00  4.7400000E+04 Line 10( 36): nodal depth, y, M, V, p, EI
  5.4000000E+00 -5.5008974E-04  9.4165528E+00 -8.0150526E+00  3.4105564E+00  4.7400000E+04 Line 10( 37): nodal depth, y, M, V, p, EI
  5.5500000E+00 -5.4790328E-04  8.2526789E+00 -7.5044859E+00  3.3970003E+00  4.7400000E+04 Line 10( 38): nodal depth, y, M, V, p, EI
  5.7000000E+00 -5.4179940E-04  7.1652647E+00 -6.9977741E+00  3.3591563E+00  4.7400000E+04 Line 10( 39): nodal depth, y, M, V, p, EI
  5.8500000E+00 -5.3229430E-04  6.1534551E+00 -6.4983205E+00  3.3002246E+00  4.7400000E+04 Line 10( 40): nodal depth, y, M, V, p, EI
  6.0000000E+00 -5.1986825E-04  5.2159208E+00 -6.0090650E+00  3.2231831E+00  4.7400000E+04 Line 10( 41): nodal depth, y, M, V, p, EI
  6.1500000E+00 -5.0496629E-04  4.3509254E+00 -5.5325169E+00  3.1307910E+00  4.7400000E+04 Line 10( 42): nodal depth, y, M, V, p, EI
  6.3000000E+00 -4.8799901E-04  3.5563871E+00 -5.0707880E+00  3.0255939E+00  4.7400000E+04 Line 10( 43): nodal depth, y, M, V, p, EI
  6.4500000E+00 -4.6934358E-04  2.8299364E+00 -4.6256237E+00  2.9099302E+00  4.7400000E+04 Line 10( 44): nodal depth, y, M, V, p, EI
  6.6000000E+00 -4.4934482E-04  2.1689685E+00 -4.1984336E+00  2.7859379E+00  4.7400000E+04 Line 10( 45): nodal depth, y, M, V, p, EI
  6.7500000E+00 -4.2831649E-04  1.5706913E+00 -3.7903211E+00  2.6555622E+00  4.7400000E+04 Line 10( 46): nodal depth, y, M, V, p, EI
  6.9000000E+00 -4.0654258E-04  1.0321695E+00 -3.4021116E+00  2.5205640E+00  4.7400000E+04 Line 10( 47): nodal depth, y, M, V, p, EI
  7.0500000E+00 -3.8427871E-04  5.5036371E-01 -3.0343797E+00  2.3825280E+00  4.7400000E+04 Line 10( 48): nodal depth, y, M, V, p, EI
  7.2000000E+00 -3.6175360E-04  1.2216665E-01 -2.6874747E+00  2.2428723E+00  4.7400000E+04 Line 10( 49): nodal depth, y, M, V, p, EI
  7.3500000E+00 -3.3917049E-04 -2.5556539E-01 -2.3615450E+00  2.1028570E+00  4.7400000E+04 Line 10( 50): nodal depth, y, M, V, p, EI
  7.5000000E+00 -3.1670870E-04 -5.8598398E-01 -2.0565612E+00  1.9635939E+00  4.7400000E+04 Line 10( 51): nodal depth, y, M, V, p, EI
  7.6500000E+00 -2.9452506E-04 -8.7222364E-01 -1.7723375E+00  1.8260554E+00  4.7400000E+04 Line 10( 52): nodal depth, y, M, V, p, EI
  7.8000000E+00 -2.7275546E-04 -1.1173799E+00 -1.5085521E+00  1.6910838E+00  4.7400000E+04 Line 10( 53): nodal depth, y, M, V, p, EI
  7.9500000E+00 -2.5151625E-04 -1.3244905E+00 -1.2647657E+00  1.5594008E+00  4.7400000E+04 Line 10( 54): nodal depth, y, M, V, p, EI
  8.1000000E+00 -2.3090576E-04 -1.4965190E+00 -1.0404395E+00  1.4316157E+00  4.7400000E+04 Line 10( 55): nodal depth, y, M, V, p, EI
  8.2500000E+00 -2.1100565E-04 -1.6363410E+00 -8.3495067E-01  1.3082350E+00  4.7400000E+04 Line 10( 56): nodal depth, y, M, V, p, EI
  8.4000000E+00 -1.9188227E-04 -1.7467331E+00 -6.4760779E-01  1.1896701E+00  4.7400000E+04 Line 10( 57): nodal depth, y, M, V, p, EI
  8.5500000E+00 -1.7358805E-04 -1.8303634E+00 -4.7766409E-01  1.0762459E+00  4.7400000E+04 Line 10( 58): nodal depth, y, M, V, p, EI
  8.7000000E+00 -1.5616266E-04 -1.8897842E+00 -3.2433001E-01  9.6820851E-01  4.7400000E+04 Line 10( 59): nodal depth, y, M, V, p, EI
  8.8500000E+00 -1.3963433E-04 -1.9274266E+00 -1.8678441E-01  8.6573284E-01  4.7400000E+04 Line 10( 60): nodal depth, y, M, V, p, EI
  9.0000000E+00 -1.2402091E-04 -1.9455963E+00 -6.4184721E-02  7.6892966E-01  4.7400000E+04 Line 10( 61): nodal depth, y, M, V, p, EI
  9.1500000E+00 -1.0933104E-04 -1.9464715E+00  4.4323936E-02  6.7785244E-01  4.7400000E+04 Line 10( 62): nodal depth, y, M, V, p, EI
  9.3000000E+00 -9.5565123E-05 -1.9321015E+00  1.3960065E-01  5.9250376E-01  4.7400000E+04 Line 10( 63): nodal depth, y, M, V, p, EI
  9.4500000E+00 -8.2716343E-05 -1.9044065E+00  2.2250153E-01  5.1284133E-01  4.7400000E+04 Line 10( 64): nodal depth, y, M, V, p, EI
  9.6000000E+00 -7.0771554E-05 -1.8651788E+00  2.9387341E-01  4.3878364E-01  4.7400000E+04 Line 10( 65): nodal depth, y, M, V, p, EI
  9.7500000E+00 -5.9712135E-05 -1.8160847E+00  3.5454832E-01  3.7021524E-01  4.7400000E+04 Line 10( 66): nodal depth, y, M, V, p, EI
  9.9000000E+00 -4.9514782E-05 -1.7586667E+00  4.0533884E-01  3.0699165E-01  4.7400000E+04 Line 10( 67): nodal depth, y, M, V, p, EI
  1.0050000E+01 -4.0152238E-05 -1.6943471E+00  4.4703400E-01  2.4894388E-01  4.7400000E+04 Line 10( 68): nodal depth, y, M, V, p, EI
  1.0200000E+01 -3.1593973E-05 -1.6244320E+00  4.8039599E-01  1.9588263E-01  4.7400000E+04 Line 10( 69): nodal depth, y, M, V, p, EI
  1.0350000E+01 -2.3806799E-05 -1.5501148E+00  5.0615735E-01  1.4760216E-01  4.7400000E+04 Line 10( 70): nodal depth, y, M, V, p, EI
  1.0500000E+01 -1.6755440E-05 -1.4724817E+00  5.2501879E-01  1.0388373E-01  4.7400000E+04 Line 10( 71): nodal depth, y, M, V, p, EI
  1.0650000E+01 -1.0403043E-05 -1.3925161E+00  5.3764748E-01  6.4498866E-02  4.7400000E+04 Line 10( 72): nodal depth, y, M, V, p, EI
  1.0800000E+01 -4.7116504E-06 -1.3111038E+00  5.4467582E-01  2.9212232E-02  4.7400000E+04 Line 10( 73): nodal depth, y, M, V, p, EI
  1.0950000E+01  3.5738264E-07 -1.2290386E+00  5.4670055E-01 -2.2157724E-03  4.7400000E+04 Line 10( 74): nodal depth, y, M, V, p, EI
  1.1100000E+01  4.8430113E-06 -1.1470273E+00  5.4428237E-01 -3.0026670E-02  4.7400000E+04 Line 10( 75): nodal depth, y, M, V, p, EI
  1.1250000E+01  8.7841650E-06 -1.0656953E+00  5.3794573E-01 -5.4461823E-02  4.7400000E+04 Line 10( 76): nodal depth, y, M, V, p, EI
  1.1400000E+01  1.2219451E-05 -9.8559232E-01  5.2817905E-01 -7.5760594E-02  4.7400000E+04 Line 10( 77): nodal depth, y, M, V, p, EI
  1.1550000E+01  1.5186892E-05 -9.0719715E-01  5.1543510E-01 -9.4158729E-02  4.7400000E+04 Line 10( 78): nodal depth, y, M, V, p, EI
  1.1700000E+01  1.7723701E-05 -8.3092355E-01  5.0013168E-01 -1.0988695E-01  4.7400000E+04 Line 10( 79): nodal depth, y, M, V, p, EI
  1.1850000E+01  1.9866085E-05 -7.5712515E-01  4.8265242E-01 -1.2316973E-01  4.7400000E+04 Line 10( 80): nodal depth, y, M, V, p, EI
  1.2000000E+01  2.1649074E-05 -6.8610056E-01  4.6334788E-01 -1.3422426E-01  4.7400000E+04 Line 10( 81): nodal depth, y, M, V, p, EI
  1.2150000E+01  2.3106383E-05 -6.1809828E-01  4.4253659E-01 -1.4325957E-01  4.7400000E+04 Line 10( 82): nodal depth, y, M, V, p, EI
  1.2300000E+01  2.4270290E-05 -5.5332138E-01  4.2050643E-01 -1.5047580E-01  4.7400000E+04 Line 10( 83): nodal depth, y, M, V, p, EI
  1.2450000E+01  2.5171545E-05 -4.9193201E-01  3.9751598E-01 -1.5606358E-01  4.7400000E+04 Line 10( 84): nodal depth, y, M, V, p, EI
  1.2600000E+01  2.5839287E-05 -4.3405569E-01  3.7379594E-01 -1.6020358E-01  4.7400000E+04 Line 10( 85): nodal depth, y, M, V, p, EI
  1.2750000E+01  2.6300991E-05 -3.7978538E-01  3.4955072E-01 -1.6306614E-01  4.7400000E+04 Line 10( 86): nodal depth, y, M, V, p, EI
  1.2900000E+01  2.6582417E-05 -3.2918531E-01  3.2495993E-01 -1.6481098E-01  4.7400000E+04 Line 10( 87): nodal depth, y, M, V, p, EI
  1.3050000E+01  2.6707584E-05 -2.8229457E-01  3.0018008E-01 -1.6558702E-01  4.7400000E+04 Line 10( 88): nodal depth, y, M, V, p, EI
  1.3200000E+01  2.6698750E-05 -2.3913048E-01  2.7534613E-01 -1.6553225E-01  4.7400000E+04 Line 10( 89): nodal depth, y, M, V, p, EI
  1.3350000E+01  2.6576405E-05 -1.9969164E-01  2.5057319E-01 -1.6477371E-01  4.7400000E+04 Line 10( 90): nodal depth, y, M, V, p, EI
  1.3500000E+01  2.6359270E-05 -1.6396088E-01  2.2595810E-01 -1.6342747E-01  4.7400000E+04 Line 10( 91): nodal depth, y, M, V, p, EI
  1.3650000E+01  2.6064305E-05 -1.3190777E-01  2.0158114E-01 -1.6159869E-01  4.7400000E+04 Line 10( 92): nodal depth, y, M, V, p, EI
  1.3800000E+01  2.5706726E-05 -1.0349107E-01  1.7750761E-01 -1.5938170E-01  4.7400000E+04 Line 10( 93): nodal depth, y, M, V, p, EI
  1.3950000E+01  2.5300021E-05 -7.8660798E-02  1.5378947E-01 -1.5686013E-01  4.7400000E+04 Line 10( 94): nodal depth, y, M, V, p, EI
  1.4100000E+01  2.4855977E-05 -5.7360139E-02  1.3046693E-01 -1.5410706E-01  4.7400000E+04 Line 10( 95): nodal depth, y, M, V, p, EI
  1.4250000E+01  2.4384705E-05 -3.9527077E-02  1.0757001E-01 -1.5118517E-01  4.7400000E+04 Line 10( 96): nodal depth, y, M, V, p, EI
  1.4400000E+01  2.3894671E-05 -2.5095812E-02  8.5120104E-02 -1.4814696E-01  4.7400000E+04 Line 10( 97): nodal depth, y, M, V, p, EI
  1.4550000E+01  2.3392724E-05 -1.3997936E-02  6.3131465E-02 -1.4503489E-01  4.7400000E+04 Line 10( 98): nodal depth, y, M, V, p, EI
  1.4700000E+01  2.2884132E-05 -6.1633911E-03  4.1612727E-02 -1.4188162E-01  4.7400000E+04 Line 10( 99): nodal depth, y, M, V, p, EI
  1.4850000E+01  2.2372615E-05 -1.5212032E-03  2.0568340E-02 -1.3871021E-01  4.7400000E+04 Line 10(100): nodal depth, y, M, V, p, EI
  1.5000000E+01  2.1860375E-05  0.0000000E+00  0.0000000E+00 -1.3553433E-01  4.7400000E+04 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.0000000E+00  1.8585862E-02  4.2000000E+01  1.0763050E+02 -1.1523234E+02  4.7400000E+04 Line 10(  1): nodal depth, y, M, V, p, EI
  1.5000000E-01  1.7299919E-02  5.7026404E+01  9.1731110E+01 -1.0725950E+02  4.7400000E+04 Line 10(  2): nodal depth, y, M, V, p, EI
  3.0000000E-01  1.6041046E-02  6.9794046E+01  7.7277562E+01 -9.9454484E+01  4.7400000E+04 Line 10(  3): nodal depth, y, M, V, p, EI
  4.5000000E-01  1.4815302E-02  8.0477887E+01  6.3979360E+01 -9.1854875E+01  4.7400000E+04 Line 10(  4): nodal depth, y, M, V, p, EI
  6.0000000E-01  1.3627761E-02  8.9248369E+01  5.1803335E+01 -8.4492116E+01  4.7400000E+04 Line 10(  5): nodal depth, y, M, V, p, EI
  7.5000000E-01  1.2482584E-02  9.6270705E+01  4.0712025E+01 -7.7392018E+01  4.7400000E+04 Line 10(  6): nodal depth, y, M, V, p, EI
  9.0000000E-01  1.1383105E-02  1.0170429E+02  3.0664480E+01 -7.0575249E+01  4.7400000E+04 Line 10(  7): nodal depth, y, M, V, p, EI
  1.0500000E+00  1.0331903E-02  1.0570222E+02  2.1617002E+01 -6.4057799E+01  4.7400000E+04 Line 10(  8): nodal depth, y, M, V, p, EI
  1.2000000E+00  9.3308766E-03  1.0841093E+02  1.3523809E+01 -5.7851435E+01  4.7400000E+04 Line 10(  9): nodal depth, y, M, V, p, EI
  1.3500000E+00  8.3813110E-03  1.0996992E+02  6.3376419E+00 -5.1964128E+01  4.7400000E+04 Line 10( 10): nodal depth, y, M, V, p, EI
  1.5000000E+00  7.4839463E-03  1.1051160E+02  1.0297247E-02 -4.6400467E+01  4.7400000E+04 Line 10( 11): nodal depth, y, M, V, p, EI
  1.6500000E+00  6.6390397E-03  1.1016109E+02 -5.5068913E+00 -4.1162046E+01  4.7400000E+04 Line 10( 12): nodal depth, y, M, V, p, EI
  1.8000000E+00  5.8464247E-03  1.0903630E+02 -1.0262632E+01 -3.6247833E+01  4.7400000E+04 Line 10( 13): nodal depth, y, M, V, p, EI
  1.9500000E+00  5.1055675E-03  1.0724784E+02 -1.4305309E+01 -3.1654518E+01  4.7400000E+04 Line 10( 14): nodal depth, y, M, V, p, EI
  2.1000000E+00  4.4156190E-03  1.0489916E+02 -1.7682660E+01 -2.7376838E+01  4.7400000E+04 Line 10( 15): nodal depth, y, M, V, p, EI
  2.2500000E+00  3.7754644E-03  1.0208663E+02 -2.0441514E+01 -2.3407879E+01  4.7400000E+04 Line 10( 16): nodal depth, y, M, V, p, EI
  2.4000000E+00  3.1837687E-03  9.8899686E+01 -2.2627557E+01 -1.9739366E+01  4.7400000E+04 Line 10( 17): nodal depth, y, M, V, p, EI
  2.5500000E+00  2.6390190E-03  9.5421040E+01 -2.4285154E+01 -1.6361918E+01  4.7400000E+04 Line 10( 18): nodal depth, y, M, V, p, EI
  2.7000000E+00  2.1395642E-03  9.1726862E+01 -2.5457195E+01 -1.3265298E+01  4.7400000E+04 Line 10( 19): nodal depth, y, M, V, p, EI
  2.8500000E+00  1.6836505E-03  8.7887014E+01 -2.6184990E+01 -1.0438633E+01  4.7400000E+04 Line 10( 20): nodal depth, y, M, V, p, EI
  3.0000000E+00  1.2694554E-03  8.3965294E+01 -2.6770684E+01 -7.8706237E+00  4.7400000E+04 Line 10( 21): nodal depth, y, M, V, p, EI
  3.1500000E+00  8.9511726E-04  7.9940931E+01 -2.7514710E+01 -5.5497270E+00  4.7400000E+04 Line 10( 22): nodal depth, y, M, V, p, EI
  3.3000000E+00  5.5872573E-04  7.5787604E+01 -2.8190747E+01 -3.4640995E+00  4.7400000E+04 Line 10( 23): nodal depth, y, M, V, p, EI
  3.4500000E+00  2.5830933E-04  7.1552451E+01 -2.8570669E+01 -1.6015179E+00  4.7400000E+04 Line 10( 24): nodal depth, y, M, V, p, EI
  3.6000000E+00 -8.1422956E-06  6.7277597E+01 -2.8686996E+01  5.0482233E-02  4.7400000E+04 Line 10( 25): nodal depth, y, M, V, p, EI
  3.7500000E+00 -2.4265836E-04  6.3000431E+01 -2.8570374E+01  1.5044818E+00  4.7400000E+04 Line 10( 26): nodal depth, y, M, V, p, EI
  3.9000000E+00 -4.4726915E-04  5.8753888E+01 -2.8249558E+01  2.7730687E+00  4.7400000E+04 Line 10( 27): nodal depth, y, M, V, p, EI
  4.0500000E+00 -6.2399043E-04  5.4566729E+01 -2.7751422E+01  3.8687407E+00  4.7400000E+04 Line 10( 28): nodal depth, y, M, V, p, EI
  4.2000000E+00 -7.7480979E-04  5.0463820E+01 -2.7100980E+01  4.8038207E+00  4.7400000E+04 Line 10( 29): nodal depth, y, M, V, p, EI
  4.3500000E+00 -9.0167481E-04  4.6466411E+01 -2.6321415E+01  5.5903838E+00  4.7400000E+04 Line 10( 30): nodal depth, y, M, V, p, EI
  4.5000000E+00 -1.0064830E-03  4.2592405E+01 -2.5434121E+01  6.2401945E+00  4.7400000E+04 Line 10( 31): nodal depth, y, M, V, p, EI
  4.6500000E+00 -1.0910732E-03  3.8856620E+01 -2.4458758E+01  6.7646541E+00  4.7400000E+04 Line 10( 32): nodal depth, y, M, V, p, EI
  4.8000000E+00 -1.1572189E-03  3.5271049E+01 -2.3413302E+01  7.1747572E+00  4.7400000E+04 Line 10( 33): nodal depth, y, M, V, p, EI
  4.9500000E+00 -1.2066220E-03  3.1845103E+01 -2.2314116E+01  7.4810563E+00  4.7400000E+04 Line 10( 34): nodal depth, y, M, V, p, EI
  5.1000000E+00 -1.2409087E-03  2.8585849E+01 -2.1176014E+01  7.6936340E+00  4.7400000E+04 Line 10( 35): nodal depth, y, M, V, p, EI
  5.2500000E+00 -1.2616262E-03  2.5498237E+01 -2.0012335E+01  7.8220825E+00  4.7400000E+04 Line 10( 36): nodal depth, y, M, V, p, EI
  5.4000000E+00 -1.2702401E-03  2.2585315E+01 -1.8835017E+01  7.8754887E+00  4.7400000E+04 Line 10( 37): nodal depth, y, M, V, p, EI
  5.5500000E+00 -1.2681331E-03  1.9848434E+01 -1.7654674E+01  7.8624255E+00  4.7400000E+04 Line 10( 38): nodal depth, y, M, V, p, EI
  5.7000000E+00 -1.2566044E-03  1.7287441E+01 -1.6480671E+01  7.7909475E+00  4.7400000E+04 Line 10( 39): nodal depth, y, M, V, p, EI
  5.8500000E+00 -1.2368697E-03  1.4900858E+01 -1.5321205E+01  7.6685920E+00  4.7400000E+04 Line 10( 40): nodal depth, y, M, V, p, EI
  6.0000000E+00 -1.2100617E-03  1.2686055E+01 -1.4183382E+01  7.5023827E+00  4.7400000E+04 Line 10( 41): nodal depth, y, M, V, p, EI
  6.1500000E+00 -1.1772319E-03  1.0639405E+01 -1.3073291E+01  7.2988378E+00  4.7400000E+04 Line 10( 42): nodal depth, y, M, V, p, EI
  6.3000000E+00 -1.1393517E-03  8.7564343E+00 -1.1996079E+01  7.0639808E+00  4.7400000E+04 Line 10( 43): nodal depth, y, M, V, p, EI
  6.4500000E+00 -1.0973150E-03  7.0319543E+00 -1.0956029E+01  6.8033533E+00  4.7400000E+04 Line 10( 44): nodal depth, y, M, V, p, EI
  6.6000000E+00 -1.0519404E-03  5.4601894E+00 -9.9566255E+00  6.5220304E+00  4.7400000E+04 Line 10( 45): nodal depth, y, M, V, p, EI
  6.7500000E+00 -1.0039739E-03  4.0348905E+00 -9.0006253E+00  6.2246380E+00  4.7400000E+04 Line 10( 46): nodal depth, y, M, V, p, EI
  6.9000000E+00 -9.5409206E-04  2.7494391E+00 -8.0901247E+00  5.9153708E+00  4.7400000E+04 Line 10( 47): nodal depth, y, M, V, p, EI
  7.0500000E+00 -9.0290514E-04  1.5969427E+00 -7.2266210E+00  5.5980119E+00  4.7400000E+04 Line 10( 48): nodal depth, y, M, V, p, EI
  7.2000000E+00 -8.5096017E-04  5.7031968E-01 -6.4110736E+00  5.2759531E+00  4.7400000E+04 Line 10( 49): nodal depth, y, M, V, p, EI
  7.3500000E+00 -7.9874448E-04 -3.3762358E-01 -5.6439609E+00  4.9522158E+00  4.7400000E+04 Line 10( 50): nodal depth, y, M, V, p, EI
  7.5000000E+00 -7.4668906E-04 -1.1341247E+00 -4.9253344E+00  4.6294721E+00  4.7400000E+04 Line 10( 51): nodal depth, y, M, V, p, EI
  7.6500000E+00 -6.9517198E-04 -1.8264046E+00 -4.2548690E+00  4.3100663E+00  4.7400000E+04 Line 10( 52): nodal depth, y, M, V, p, EI
  7.8000000E+00 -6.4452187E-04 -2.4216143E+00 -3.6319113E+00  3.9960356E+00  4.7400000E+04 Line 10( 53): nodal depth, y, M, V, p, EI
  7.9500000E+00 -5.9502126E-04 -2.9267892E+00 -3.0555238E+00  3.6891318E+00  4.7400000E+04 Line 10( 54): nodal depth, y, M, V, p, EI
  8.1000000E+00 -5.4690995E-04 -3.3488087E+00 -2.5245258E+00  3.3908417E+00  4.7400000E+04 Line 10( 55): nodal depth, y, M, V, p, EI
  8.2500000E+00 -5.0038826E-04 -3.6943626E+00 -2.0375321E+00  3.1024072E+00  4.7400000E+04 Line 10( 56): nodal depth, y, M, V, p, EI
  8.4000000E+00 -4.5562023E-04 -3.9699231E+00 -1.5929881E+00  2.8248454E+00  4.7400000E+04 Line 10( 57): nodal depth, y, M, V, p, EI
  8.5500000E+00 -4.1273665E-04 -4.1817211E+00 -1.1892022E+00  2.5589672E+00  4.7400000E+04 Line 10( 58): nodal depth, y, M, V, p, EI
  8.7000000E+00 -3.7183807E-04 -4.3357280E+00 -8.2437495E-01  2.3053960E+00  4.7400000E+04 Line 10( 59): nodal depth, y, M, V, p, EI
  8.8500000E+00 -3.3299759E-04 -4.4376414E+00 -4.9662637E-01  2.0645850E+00  4.7400000E+04 Line 10( 60): nodal depth, y, M, V, p, EI
  9.0000000E+00 -2.9626358E-04 -4.4928742E+00 -2.0401993E-01  1.8368342E+00  4.7400000E+04 Line 10( 61): nodal depth, y, M, V, p, EI
  9.1500000E+00 -2.6166226E-04 -4.5065480E+00  5.5415590E-02  1.6223060E+00  4.7400000E+04 Line 10( 62): nodal depth, y, M, V, p, EI
  9.3000000E+00 -2.2920013E-04 -4.4834891E+00  2.8366660E-01  1.4210408E+00  4.7400000E+04 Line 10( 63): nodal depth, y, M, V, p, EI
  9.4500000E+00 -1.9886624E-04 -4.4282269E+00  4.8271747E-01  1.2329707E+00  4.7400000E+04 Line 10( 64): nodal depth, y, M, V, p, EI
  9.6000000E+00 -1.7063436E-04 -4.3449960E+00  6.5453525E-01  1.0579330E+00  4.7400000E+04 Line 10( 65): nodal depth, y, M, V, p, EI
  9.7500000E+00 -1.4446497E-04 -4.2377390E+00  8.0105643E-01  8.9568280E-01  4.7400000E+04 Line 10( 66): nodal depth, y, M, V, p, EI
  9.9000000E+00 -1.2030717E-04 -4.1101119E+00  9.2417547E-01  7.4590443E-01  4.7400000E+04 Line 10( 67): nodal depth, y, M, V, p, EI
  1.0050000E+01 -9.8100365E-05 -3.9654914E+00  1.0257350E+00  6.0822226E-01  4.7400000E+04 Line 10( 68): nodal depth, y, M, V, p, EI
  1.0200000E+01 -7.7775919E-05 -3.8069827E+00  1.1075174E+00  4.8221070E-01  4.7400000E+04 Line 10( 69): nodal depth, y, M, V, p, EI
  1.0350000E+01 -5.9258584E-05 -3.6374291E+00  1.1712385E+00  3.6740322E-01  4.7400000E+04 Line 10( 70): nodal depth, y, M, V, p, EI
  1.0500000E+01 -4.2467877E-05 -3.4594226E+00  1.2185413E+00  2.6330084E-01  4.7400000E+04 Line 10( 71): nodal depth, y, M, V, p, EI
  1.0650000E+01 -2.7319301E-05 -3.2753146E+00  1.2509923E+00  1.6937967E-01  4.7400000E+04 Line 10( 72): nodal depth, y, M, V, p, EI
  1.0800000E+01 -1.3725463E-05 -3.0872277E+00  1.2700781E+00  8.5097873E-02  4.7400000E+04 Line 10( 73): nodal depth, y, M, V, p, EI
  1.0950000E+01 -1.5970817E-06 -2.8970679E+00  1.2772031E+00  9.9019066E-03  4.7400000E+04 Line 10( 74): nodal depth, y, M, V, p, EI
  1.1100000E+01  9.1561096E-06 -2.7065368E+00  1.2736882E+00 -5.6767880E-02  4.7400000E+04 Line 10( 75): nodal depth, y, M, V, p, EI
  1.1250000E+01  1.8624552E-05 -2.5171443E+00  1.2607702E+00 -1.1547223E-01  4.7400000E+04 Line 10( 76): nodal depth, y, M, V, p, EI
  1.1400000E+01  2.6898148E-05 -2.3302210E+00  1.2396021E+00 -1.6676852E-01  4.7400000E+04 Line 10( 77): nodal depth, y, M, V, p, EI
  1.1550000E+01  3.4065627E-05 -2.1469306E+00  1.2112540E+00 -2.1120688E-01  4.7400000E+04 Line 10( 78): nodal depth, y, M, V, p, EI
  1.1700000E+01  4.0213992E-05 -1.9682823E+00  1.1767139E+00 -2.4932675E-01  4.7400000E+04 Line 10( 79): nodal depth, y, M, V, p, EI
  1.1850000E+01  4.5428047E-05 -1.7951429E+00  1.1368904E+00 -2.8165389E-01  4.7400000E+04 Line 10( 80): nodal depth, y, M, V, p, EI
  1.2000000E+01  4.9789976E-05 -1.6282489E+00  1.0926140E+00 -3.0869785E-01  4.7400000E+04 Line 10( 81): nodal depth, y, M, V, p, EI
  1.2150000E+01  5.3379003E-05 -1.4682171E+00  1.0446404E+00 -3.3094982E-01  4.7400000E+04 Line 10( 82): nodal depth, y, M, V, p, EI
  1.2300000E+01  5.6271091E-05 -1.3155564E+00  9.9365314E-01 -3.4888077E-01  4.7400000E+04 Line 10( 83): nodal depth, y, M, V, p, EI
  1.2450000E+01  5.8538707E-05 -1.1706781E+00  9.4026659E-01 -3.6293998E-01  4.7400000E+04 Line 10( 84): nodal depth, y, M, V, p, EI
  1.2600000E+01  6.0250620E-05 -1.0339060E+00  8.8502955E-01 -3.7355385E-01  4.7400000E+04 Line 10( 85): nodal depth, y, M, V, p, EI
  1.2750000E+01  6.1471756E-05 -9.0548586E-01  8.2842865E-01 -3.8112489E-01  4.7400000E+04 Line 10( 86): nodal depth, y, M, V, p, EI
  1.2900000E+01  6.2263072E-05 -7.8559464E-01  7.7089195E-01 -3.8603105E-01  4.7400000E+04 Line 10( 87): nodal depth, y, M, V, p, EI
  1.3050000E+01  6.2681479E-05 -6.7434886E-01  7.1279274E-01 -3.8862517E-01  4.7400000E+04 Line 10( 88): nodal depth, y, M, V, p, EI
  1.3200000E+01  6.2779785E-05 -5.7181260E-01  6.5445325E-01 -3.8923466E-01  4.7400000E+04 Line 10( 89): nodal depth, y, M, V, p, EI
  1.3350000E+01  6.2606660E-05 -4.7800481E-01  5.9614855E-01 -3.8816129E-01  4.7400000E+04 Line 10( 90): nodal depth, y, M, V, p, EI
  1.3500000E+01  6.2206634E-05 -3.9290616E-01  5.3811037E-01 -3.8568113E-01  4.7400000E+04 Line 10( 91): nodal depth, y, M, V, p, EI
  1.3650000E+01  6.1620102E-05 -3.1646520E-01  4.8053094E-01 -3.8204463E-01  4.7400000E+04 Line 10( 92): nodal depth, y, M, V, p, EI
  1.3800000E+01  6.0883349E-05 -2.4860403E-01  4.2356683E-01 -3.7747676E-01  4.7400000E+04 Line 10( 93): nodal depth, y, M, V, p, EI
  1.3950000E+01  6.0028588E-05 -1.8922335E-01  3.6734278E-01 -3.7217724E-01  4.7400000E+04 Line 10( 94): nodal depth, y, M, V, p, EI
  1.4100000E+01  5.9084005E-05 -1.3820695E-01  3.1195543E-01 -3.6632083E-01  4.7400000E+04 Line 10( 95): nodal depth, y, M, V, p, EI
  1.4250000E+01  5.8073819E-05 -9.5425700E-02  2.5747704E-01 -3.6005767E-01  4.7400000E+04 Line 10( 96): nodal depth, y, M, V, p, EI
  1.4400000E+01  5.7018335E-05 -6.0740854E-02  2.0395919E-01 -3.5351367E-01  4.7400000E+04 Line 10( 97): nodal depth, y, M, V, p, EI
  1.4550000E+01  5.5934018E-05 -3.4006952E-02  1.5143634E-01 -3.4679091E-01  4.7400000E+04 Line 10( 98): nodal depth, y, M, V, p, EI
  1.4700000E+01  5.4833559E-05 -1.5074104E-02  9.9929420E-02 -3.3996807E-01  4.7400000E+04 Line 10( 99): nodal depth, y, M, V, p, EI
  1.4850000E+01  5.3725944E-05 -3.7897644E-03  4.9449251E-02 -3.3310086E-01  4.7400000E+04 Line 10(100): nodal depth, y, M, V, p, EI
  1.5000000E+01  5.2616531E-05  0.0000000E+00  0.0000000E+00 -3.2622249E-01  4.7400000E+04 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 4
  0.0000000E+00  5.7772776E-03 -3.1063115E-11  4.1985012E+01 -3.5819121E+01  4.7400000E+04 Line 10(  1): nodal depth, y, M, V, p, EI
  1.5000000E-01  5.4086344E-03  5.9294905E+00  3.6783563E+01 -3.3533533E+01  4.7400000E+04 Line 10(  2): nodal depth, y, M, V, p, EI
  3.0000000E-01  5.0428059E-03  1.1104212E+01  3.1923643E+01 -3.1265397E+01  4.7400000E+04 Line 10(  3): nodal depth, y, M, V, p, EI
  4.5000000E-01  4.6822484E-03  1.5574965E+01  2.7401493E+01 -2.9029940E+01  4.7400000E+04 Line 10(  4): nodal depth, y, M, V, p, EI
  6.0000000E-01  4.3290840E-03  1.9391849E+01  2.3211223E+01 -2.6840321E+01  4.7400000E+04 Line 10(  5): nodal depth, y, M, V, p, EI
  7.5000000E-01  3.9851247E-03  2.2603959E+01  1.9345116E+01 -2.4707773E+01  4.7400000E+04 Line 10(  6): nodal depth, y, M, V, p, EI
  9.0000000E-01  3.6518951E-03  2.5259134E+01  1.5793902E+01 -2.2641749E+01  4.7400000E+04 Line 10(  7): nodal depth, y, M, V, p, EI
  1.0500000E+00  3.3306556E-03  2.7403741E+01  1.2547016E+01 -2.0650064E+01  4.7400000E+04 Line 10(  8): nodal depth, y, M, V, p, EI
  1.2000000E+00  3.0224241E-03  2.9082497E+01  9.5928336E+00 -1.8739030E+01  4.7400000E+04 Line 10(  9): nodal depth, y, M, V, p, EI
  1.3500000E+00  2.7279977E-03  3.0338325E+01  6.9188874E+00 -1.6913586E+01  4.7400000E+04 Line 10( 10): nodal depth, y, M, V, p, EI
  1.5000000E+00  2.4479724E-03  3.1212242E+01  4.5120614E+00 -1.5177429E+01  4.7400000E+04 Line 10( 11): nodal depth, y, M, V, p, EI
  1.6500000E+00  2.1827630E-03  3.1743271E+01  2.3587694E+00 -1.3533130E+01  4.7400000E+04 Line 10( 12): nodal depth, y, M, V, p, EI
  1.8000000E+00  1.9326216E-03  3.1968387E+01  4.4511562E-01 -1.1982254E+01  4.7400000E+04 Line 10( 13): nodal depth, y, M, V, p, EI
  1.9500000E+00  1.6976551E-03  3.1922474E+01 -1.2429630E+00 -1.0525461E+01  4.7400000E+04 Line 10( 14): nodal depth, y, M, V, p, EI
  2.1000000E+00  1.4778416E-03  3.1638311E+01 -2.7195690E+00 -9.1626179E+00  4.7400000E+04 Line 10( 15): nodal depth, y, M, V, p, EI
  2.2500000E+00  1.2730463E-03  3.1146576E+01 -3.9987318E+00 -7.8928873E+00  4.7400000E+04 Line 10( 16): nodal depth, y, M, V, p, EI
  2.4000000E+00  1.0830358E-03  3.0475858E+01 -5.0943101E+00 -6.7148222E+00  4.7400000E+04 Line 10( 17): nodal depth, y, M, V, p, EI
  2.5500000E+00  9.0749174E-04  2.9652696E+01 -6.0199054E+00 -5.6264488E+00  4.7400000E+04 Line 10( 18): nodal depth, y, M, V, p, EI
  2.7000000E+00  7.4602327E-04  2.8701613E+01 -6.7887899E+00 -4.6253443E+00  4.7400000E+04 Line 10( 19): nodal depth, y, M, V, p, EI
  2.8500000E+00  5.9817900E-04  2.7645177E+01 -7.4138439E+00 -3.7087098E+00  4.7400000E+04 Line 10( 20): nodal depth, y, M, V, p, EI
  3.0000000E+00  4.6345743E-04  2.6504061E+01 -7.9075049E+00 -2.8734361E+00  4.7400000E+04 Line 10( 21): nodal depth, y, M, V, p, EI
  3.1500000E+00  3.4131691E-04  2.5297107E+01 -8.2817249E+00 -2.1161648E+00  4.7400000E+04 Line 10( 22): nodal depth, y, M, V, p, EI
  3.3000000E+00  2.3118450E-04  2.4041409E+01 -8.5479381E+00 -1.4333439E+00  4.7400000E+04 Line 10( 23): nodal depth, y, M, V, p, EI
  3.4500000E+00  1.3246416E-04  2.2752387E+01 -8.7170347E+00 -8.2127777E-01  4.7400000E+04 Line 10( 24): nodal depth, y, M, V, p, EI
  3.6000000E+00  4.4543997E-05  2.1443869E+01 -8.7993435E+00 -2.7617278E-01  4.7400000E+04 Line 10( 25): nodal depth, y, M, V, p, EI
  3.7500000E+00 -3.3197111E-05  2.0128179E+01 -8.8046198E+00  2.0582209E-01  4.7400000E+04 Line 10( 26): nodal depth, y, M, V, p, EI
  3.9000000E+00 -1.0138370E-04  1.8816221E+01 -8.7420397E+00  6.2857896E-01  4.7400000E+04 Line 10( 27): nodal depth, y, M, V, p, EI
  4.0500000E+00 -1.6063855E-04  1.7517564E+01 -8.6201994E+00  9.9595899E-01  4.7400000E+04 Line 10( 28): nodal depth, y, M, V, p, EI
  4.2000000E+00 -2.1157809E-04  1.6240534E+01 -8.4471186E+00  1.3117842E+00  4.7400000E+04 Line 10( 29): nodal depth, y, M, V, p, EI
  4.3500000E+00 -2.5480852E-04  1.4992294E+01 -8.2302489E+00  1.5798128E+00  4.7400000E+04 Line 10( 30): nodal depth, y, M, V, p, EI
  4.5000000E+00 -2.9092235E-04  1.3778929E+01 -7.9764840E+00  1.8037186E+00  4.7400000E+04 Line 10( 31): nodal depth, y, M, V, p, EI
  4.6500000E+00 -3.2049555E-04  1.2605532E+01 -7.6921747E+00  1.9870724E+00  4.7400000E+04 Line 10( 32): nodal depth, y, M, V, p, EI
  4.8000000E+00 -3.4408512E-04  1.1476282E+01 -7.3831447E+00  2.1333277E+00  4.7400000E+04 Line 10( 33): nodal depth, y, M, V, p, EI
  4.9500000E+00 -3.6222708E-04  1.0394518E+01 -7.0547095E+00  2.2458079E+00  4.7400000E+04 Line 10( 34): nodal depth, y, M, V, p, EI
  5.1000000E+00 -3.7543493E-04  9.3628199E+00 -6.7116967E+00  2.3276966E+00  4.7400000E+04 Line 10( 35): nodal depth, y, M, V, p, EI
  5.2500000E+00 -3.8419841E-04  8.3830770E+00 -6.3584672E+00  2.3820302E+00  4.7400000E+04 Line 10( 36): nodal depth, y, M, V, p, EI
  5.4000000E+00 -3.8898258E-04  7.4565552E+00 -5.9989380E+00  2.4116920E+00  4.7400000E+04 Line 10( 37): nodal depth, y, M, V, p, EI
  5.5500000E+00 -3.9022725E-04  6.5839632E+00 -5.6366054E+00  2.4194089E+00  4.7400000E+04 Line 10( 38): nodal depth, y, M, V, p, EI
  5.7000000E+00 -3.8834661E-04  5.7655137E+00 -5.2745686E+00  2.4077490E+00  4.7400000E+04 Line 10( 39): nodal depth, y, M, V, p, EI
  5.8500000E+00 -3.8372919E-04  5.0009809E+00 -4.9155533E+00  2.3791210E+00  4.7400000E+04 Line 10( 40): nodal depth, y, M, V, p, EI
  6.0000000E+00 -3.7673788E-04  4.2897548E+00 -4.5619362E+00  2.3357748E+00  4.7400000E+04 Line 10( 41): nodal depth, y, M, V, p, EI
  6.1500000E+00 -3.6771029E-04  3.6308920E+00 -4.2157678E+00  2.2798038E+00  4.7400000E+04 Line 10( 42): nodal depth, y, M, V, p, EI
  6.3000000E+00 -3.5695918E-04  3.0231625E+00 -3.8787965E+00  2.2131469E+00  4.7400000E+04 Line 10( 43): nodal depth, y, M, V, p, EI
  6.4500000E+00 -3.4477302E-04  2.4650938E+00 -3.5524910E+00  2.1375927E+00  4.7400000E+04 Line 10( 44): nodal depth, y, M, V, p, EI
  6.6000000E+00 -3.3141672E-04  1.9550107E+00 -3.2380628E+00  2.0547837E+00  4.7400000E+04 Line 10( 45): nodal depth, y, M, V, p, EI
  6.7500000E+00 -3.1713241E-04  1.4910729E+00 -2.9364874E+00  1.9662210E+00  4.7400000E+04 Line 10( 46): nodal depth, y, M, V, p, EI
  6.9000000E+00 -3.0214032E-04  1.0713084E+00 -2.6485256E+00  1.8732700E+00  4.7400000E+04 Line 10( 47): nodal depth, y, M, V, p, EI
  7.0500000E+00 -2.8663969E-04  6.9364462E-01 -2.3747429E+00  1.7771661E+00  4.7400000E+04 Line 10( 48): nodal depth, y, M, V, p, EI
  7.2000000E+00 -2.7080980E-04  3.5593609E-01 -2.1155289E+00  1.6790208E+00  4.7400000E+04 Line 10( 49): nodal depth, y, M, V, p, EI
  7.3500000E+00 -2.5481095E-04  5.5989615E-02 -1.8711152E+00  1.5798279E+00  4.7400000E+04 Line 10( 50): nodal depth, y, M, V, p, EI
  7.5000000E+00 -2.3878553E-04 -2.0841323E-01 -1.6415928E+00  1.4804703E+00  4.7400000E+04 Line 10( 51): nodal depth, y, M, V, p, EI
  7.6500000E+00 -2.2285904E-04 -4.3949618E-01 -1.4269281E+00  1.3817260E+00  4.7400000E+04 Line 10( 52): nodal depth, y, M, V, p, EI
  7.8000000E+00 -2.0714116E-04 -6.3947065E-01 -1.2269780E+00  1.2842752E+00  4.7400000E+04 Line 10( 53): nodal depth, y, M, V, p, EI
  7.9500000E+00 -1.9172684E-04 -8.1052036E-01 -1.0415044E+00  1.1887064E+00  4.7400000E+04 Line 10( 54): nodal depth, y, M, V, p, EI
  8.1000000E+00 -1.7669725E-04 -9.5478796E-01 -8.7018721E-01  1.0955230E+00  4.7400000E+04 Line 10( 55): nodal depth, y, M, V, p, EI
  8.2500000E+00 -1.6212089E-04 -1.0743636E+00 -7.1263678E-01  1.0051495E+00  4.7400000E+04 Line 10( 56): nodal depth, y, M, V, p, EI
  8.4000000E+00 -1.4805451E-04 -1.1712754E+00 -5.6840522E-01  9.1793795E-01  4.7400000E+04 Line 10( 57): nodal depth, y, M, V, p, EI
  8.5500000E+00 -1.3454411E-04 -1.2474812E+00 -4.3699686E-01  8.3417349E-01  4.7400000E+04 Line 10( 58): nodal depth, y, M, V, p, EI
  8.7000000E+00 -1.2162588E-04 -1.3048624E+00 -3.1787782E-01  7.5408043E-01  4.7400000E+04 Line 10( 59): nodal depth, y, M, V, p, EI
  8.8500000E+00 -1.0932704E-04 -1.3452185E+00 -2.1048471E-01  6.7782762E-01  4.7400000E+04 Line 10( 60): nodal depth, y, M, V, p, EI
  9.0000000E+00 -9.7666749E-05 -1.3702634E+00 -1.1423260E-01  6.0553384E-01  4.7400000E+04 Line 10( 61): nodal depth, y, M, V, p, EI
  9.1500000E+00 -8.6656903E-05 -1.3816225E+00 -2.8522107E-02  5.3727280E-01  4.7400000E+04 Line 10( 62): nodal depth, y, M, V, p, EI
  9.3000000E+00 -7.6302891E-05 -1.3808312E+00  4.7254198E-02  4.7307793E-01  4.7400000E+04 Line 10( 63): nodal depth, y, M, V, p, EI
  9.4500000E+00 -6.6604337E-05 -1.3693339E+00  1.1370606E-01  4.1294689E-01  4.7400000E+04 Line 10( 64): nodal depth, y, M, V, p, EI
  9.6000000E+00 -5.7555783E-05 -1.3484842E+00  1.7144051E-01  3.5684586E-01  4.7400000E+04 Line 10( 65): nodal depth, y, M, V, p, EI
  9.7500000E+00 -4.9147333E-05 -1.3195452E+00  2.2105746E-01  3.0471346E-01  4.7400000E+04 Line 10( 66): nodal depth, y, M, V, p, EI
  9.9000000E+00 -4.1365249E-05 -1.2836911E+00  2.6314581E-01  2.5646454E-01  4.7400000E+04 Line 10( 67): nodal depth, y, M, V, p, EI
  1.0050000E+01 -3.4192512E-05 -1.2420093E+00  2.9828017E-01  2.1199357E-01  4.7400000E+04 Line 10( 68): nodal depth, y, M, V, p, EI
  1.0200000E+01 -2.7609336E-05 -1.1955021E+00  3.2701803E-01  1.7117788E-01  4.7400000E+04 Line 10( 69): nodal depth, y, M, V, p, EI
  1.0350000E+01 -2.1593645E-05 -1.1450899E+00  3.4989742E-01  1.3388060E-01  4.7400000E+04 Line 10( 70): nodal depth, y, M, V, p, EI
  1.0500000E+01 -1.6121510E-05 -1.0916143E+00  3.6743497E-01  9.9953362E-02  4.7400000E+04 Line 10( 71): nodal depth, y, M, V, p, EI
  1.0650000E+01 -1.1167546E-05 -1.0358409E+00  3.8012438E-01  6.9238786E-02  4.7400000E+04 Line 10( 72): nodal depth, y, M, V, p, EI
  1.0800000E+01 -6.7052789E-06 -9.7846342E-01  3.8843524E-01  4.1572729E-02  4.7400000E+04 Line 10( 73): nodal depth, y, M, V, p, EI
  1.0950000E+01 -2.7074722E-06 -9.2010679E-01  3.9281217E-01  1.6786327E-02  4.7400000E+04 Line 10( 74): nodal depth, y, M, V, p, EI
  1.1100000E+01  8.5357504E-07 -8.6133136E-01  3.9367423E-01 -5.2921653E-03  4.7400000E+04 Line 10( 75): nodal depth, y, M, V, p, EI
  1.1250000E+01  4.0057624E-06 -8.0263650E-01  3.9141464E-01 -2.4835727E-02  4.7400000E+04 Line 10( 76): nodal depth, y, M, V, p, EI
  1.1400000E+01  6.7769515E-06 -7.4446459E-01  3.8640068E-01 -4.2017099E-02  4.7400000E+04 Line 10( 77): nodal depth, y, M, V, p, EI
  1.1550000E+01  9.1947554E-06 -6.8720479E-01  3.7897383E-01 -5.7007484E-02  4.7400000E+04 Line 10( 78): nodal depth, y, M, V, p, EI
  1.1700000E+01  1.1286355E-05 -6.3119695E-01  3.6945012E-01 -6.9975399E-02  4.7400000E+04 Line 10( 79): nodal depth, y, M, V, p, EI
  1.1850000E+01  1.3078335E-05 -5.7673535E-01  3.5812054E-01 -8.1085677E-02  4.7400000E+04 Line 10( 80): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.4596549E-05 -5.2407241E-01  3.4525172E-01 -9.0498601E-02  4.7400000E+04 Line 10( 81): nodal depth, y, M, V, p, EI
  1.2150000E+01  1.5865994E-05 -4.7342227E-01  3.3108663E-01 -9.8369160E-02  4.7400000E+04 Line 10( 82): nodal depth, y, M, V, p, EI
  1.2300000E+01  1.6910713E-05 -4.2496427E-01  3.1584547E-01 -1.0484642E-01  4.7400000E+04 Line 10( 83): nodal depth, y, M, V, p, EI
  1.2450000E+01  1.7753709E-05 -3.7884634E-01  2.9972651E-01 -1.1007299E-01  4.7400000E+04 Line 10( 84): nodal depth, y, M, V, p, EI
  1.2600000E+01  1.8416872E-05 -3.3518811E-01  2.8290719E-01 -1.1418461E-01  4.7400000E+04 Line 10( 85): nodal depth, y, M, V, p, EI
  1.2750000E+01  1.8920927E-05 -2.9408406E-01  2.6554511E-01 -1.1730975E-01  4.7400000E+04 Line 10( 86): nodal depth, y, M, V, p, EI
  1.2900000E+01  1.9285386E-05 -2.5560634E-01  2.4777918E-01 -1.1956939E-01  4.7400000E+04 Line 10( 87): nodal depth, y, M, V, p, EI
  1.3050000E+01  1.9528512E-05 -2.1980750E-01  2.2973072E-01 -1.2107678E-01  4.7400000E+04 Line 10( 88): nodal depth, y, M, V, p, EI
  1.3200000E+01  1.9667300E-05 -1.8672308E-01  2.1150466E-01 -1.2193726E-01  4.7400000E+04 Line 10( 89): nodal depth, y, M, V, p, EI
  1.3350000E+01  1.9717452E-05 -1.5637389E-01  1.9319075E-01 -1.2224821E-01  4.7400000E+04 Line 10( 90): nodal depth, y, M, V, p, EI
  1.3500000E+01  1.9693377E-05 -1.2876831E-01  1.7486472E-01 -1.2209894E-01  4.7400000E+04 Line 10( 91): nodal depth, y, M, V, p, EI
  1.3650000E+01  1.9608178E-05 -1.0390419E-01  1.5658949E-01 -1.2157070E-01  4.7400000E+04 Line 10( 92): nodal depth, y, M, V, p, EI
  1.3800000E+01  1.9473657E-05 -8.1770773E-02  1.3841644E-01 -1.2073667E-01  4.7400000E+04 Line 10( 93): nodal depth, y, M, V, p, EI
  1.3950000E+01  1.9300321E-05 -6.2350276E-02  1.2038654E-01 -1.1966199E-01  4.7400000E+04 Line 10( 94): nodal depth, y, M, V, p, EI
  1.4100000E+01  1.9097388E-05 -4.5619388E-02  1.0253161E-01 -1.1840380E-01  4.7400000E+04 Line 10( 95): nodal depth, y, M, V, p, EI
  1.4250000E+01  1.8872800E-05 -3.1550548E-02  8.4875469E-02 -1.1701136E-01  4.7400000E+04 Line 10( 96): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.8633236E-05 -2.0113053E-02  6.7435162E-02 -1.1552606E-01  4.7400000E+04 Line 10( 97): nodal depth, y, M, V, p, EI
  1.4550000E+01  1.8384125E-05 -1.1273995E-02  5.0222089E-02 -1.1398157E-01  4.7400000E+04 Line 10( 98): nodal depth, y, M, V, p, EI
  1.4700000E+01  1.8129662E-05 -4.9990196E-03  3.3243179E-02 -1.1240390E-01  4.7400000E+04 Line 10( 99): nodal depth, y, M, V, p, EI
  1.4850000E+01  1.7872826E-05 -1.2529082E-03  1.6502022E-02 -1.1081152E-01  4.7400000E+04 Line 10(100): nodal depth, y, M, V, p, EI
  1.5000000E+01  1.7615395E-05  0.0000000E+00  0.0000000E+00 -1.0921545E-01  4.7400000E+04 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 5
  1.0763050E+02  1.8585862E-02  1.1051160E+02  1.0763050E+02 -8.6394083E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  9.2935745E+01  1.6538123E-02  9.9372303E+01  9.2935745E+01 -7.7644717E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  3.9392310E+01  8.0722167E-03  5.1115759E+01  3.9392310E+01 -3.9506210E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  1.0763050E+02  1.8585862E-02  1.1051160E+02  1.0763050E+02 -8.6394083E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  4.1985012E+01  5.7772776E-03  3.1968387E+01  4.1985012E+01 -2.4576209E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
