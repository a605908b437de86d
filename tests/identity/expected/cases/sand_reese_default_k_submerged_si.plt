    3    2    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  3.1824679E+08                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  2.1216453E+06  2.1216453E+05  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  4.2432906E+06  2.1216453E+05  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  6.3649358E+06  2.1216453E+05  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  8.4865811E+06  2.1216453E+05  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.0608226E+07  2.1216453E+05  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.2729872E+07  2.1216453E+05  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  1.4851517E+07  2.1216453E+05  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  1.6973162E+07  2.1216453E+05  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  1.9094807E+07  2.1216453E+05  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  2.1216453E+07  2.1216453E+05  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  2.3338098E+07  2.1216453E+05  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  2.5459743E+07  2.1216453E+05  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  2.7581389E+07  2.1216453E+05  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  2.9703034E+07  2.1216453E+05  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  3.1824679E+07  2.1216453E+05  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  3.3946324E+07  2.1216453E+05  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  3.6067970E+07  2.1216453E+05  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  3.8189615E+07  2.1216453E+05  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  4.0311260E+07  2.1216453E+05  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  4.2432906E+07  2.1216453E+05  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  4.4554551E+07  2.1216453E+05  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  4.6676196E+07  2.1216453E+05  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  4.8797841E+07  2.1216453E+05  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  5.0919487E+07  2.1216453E+05  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  5.3041132E+07  2.1216453E+05  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  5.5162777E+07  2.1216453E+05  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  5.7284422E+07  2.1216453E+05  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  5.9406068E+07  2.1216453E+05  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  6.1527713E+07  2.1216453E+05  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  6.3649358E+07  2.1216453E+05  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  6.5771004E+07  2.1216453E+05  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  6.7892649E+07  2.1216453E+05  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  7.0014294E+07  2.1216453E+05  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  7.2135939E+07  2.1216453E+05  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  7.4257585E+07  2.1216453E+05  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  7.6379230E+07  2.1216453E+05  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  7.8500875E+07  2.1216453E+05  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  8.0622521E+07  2.1216453E+05  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  8.2744166E+07  2.1216453E+05  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  8.4865811E+07  2.1216453E+05  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  8.6987456E+07  2.1216453E+05  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  8.9109102E+07  2.1216453E+05  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  9.1230747E+07  2.1216453E+05  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  9.3352392E+07  2.1216453E+05  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  9.5474037E+07  2.1216453E+05  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  9.7595683E+07  2.1216453E+05  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  9.9717328E+07  2.1216453E+05  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.0183897E+08  2.1216453E+05  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.0396062E+08  2.1216453E+05  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.0608226E+08  2.1216453E+05  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.0820391E+08  2.1216453E+05  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.1032555E+08  2.1216453E+05  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.1244720E+08  2.1216453E+05  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.1456884E+08  2.1216453E+05  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.1669049E+08  2.1216453E+05  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.1881214E+08  2.1216453E+05  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.2093378E+08  2.1216453E+05  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.2305543E+08  2.1216453E+05  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.2517707E+08  2.1216453E+05  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.2729872E+08  2.1216453E+05  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.2942036E+08  2.1216453E+05  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.3154201E+08  2.1216453E+05  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.3366365E+08  2.1216453E+05  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.3578530E+08  2.1216453E+05  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.3790694E+08  2.1216453E+05  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.4002859E+08  2.1216453E+05  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.4215023E+08  2.1216453E+05  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  1.4427188E+08  2.1216453E+05  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  1.4639352E+08  2.1216453E+05  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  1.4851517E+08  2.1216453E+05  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  1.5063681E+08  2.1216453E+05  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  1.5275846E+08  2.1216453E+05  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  1.5488011E+08  2.1216453E+05  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  1.5700175E+08  2.1216453E+05  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  1.5912340E+08  2.1216453E+05  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  1.6124504E+08  2.1216453E+05  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  1.6336669E+08  2.1216453E+05  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  1.6548833E+08  2.1216453E+05  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  1.6760998E+08  2.1216453E+05  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  1.6973162E+08  2.1216453E+05  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  1.7185327E+08  2.1216453E+05  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  1.7397491E+08  2.1216453E+05  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  1.7609656E+08  2.1216453E+05  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  1.7821820E+08  2.1216453E+05  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  1.8033985E+08  2.1216453E+05  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  1.8246149E+08  2.1216453E+05  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  1.8458314E+08  2.1216453E+05  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  1.8670478E+08  2.1216453E+05  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  1.8882643E+08  2.1216453E+05  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  1.9094807E+08  2.1216453E+05  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  1.9306972E+08  2.1216453E+05  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  1.9519137E+08  2.1216453E+05  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  1.9731301E+08  2.1216453E+05  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  1.9943466E+08  2.1216453E+05  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  2.0155630E+08  2.1216453E+05  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  2.0367795E+08  2.1216453E+05  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  2.0579959E+08  2.1216453E+05  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  2.0792124E+08  2.1216453E+05  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  2.1004288E+08  2.1216453E+05  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  2.1216453E+08  2.1216453E+05  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  2.1428617E+08  2.1216453E+05  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  2.1640782E+08  2.1216453E+05  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  2.1852946E+08  2.1216453E+05  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  2.2065111E+08  2.1216453E+05  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  2.2277275E+08  2.1216453E+05  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  2.2489440E+08  2.1216453E+05  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  2.2701604E+08  2.1216453E+05  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  2.2913769E+08  2.1216453E+05  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  2.3125934E+08  2.1216453E+05  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  2.3338098E+08  2.1216453E+05  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  2.3550263E+08  2.1216453E+05  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  2.3762427E+08  2.1216453E+05  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  2.3974592E+08  2.1216453E+05  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  2.4186756E+08  2.1216453E+05  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  2.4398921E+08  2.1216453E+05  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  2.4611085E+08  2.1216453E+05  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  2.4823250E+08  2.1216453E+05  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  2.5035414E+08  2.1216453E+05  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  2.5247579E+08  2.1216453E+05  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  2.5459743E+08  2.1216453E+05  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  2.5671908E+08  2.1216453E+05  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  2.5884072E+08  2.1216453E+05  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  2.6096237E+08  2.1216453E+05  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  2.6308401E+08  2.1216453E+05  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  2.6520566E+08  2.1216453E+05  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  2.6732730E+08  2.1216453E+05  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  2.6944895E+08  2.1216453E+05  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  2.7157060E+08  2.1216453E+05  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  2.7369224E+08  2.1216453E+05  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  2.7581389E+08  2.1216453E+05  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  2.7793553E+08  2.1216453E+05  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  2.8005718E+08  2.1216453E+05  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  2.8217882E+08  2.1216453E+05  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  2.8430047E+08  2.1216453E+05  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  2.8642211E+08  2.1216453E+05  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  2.8854376E+08  2.1216453E+05  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  2.9066540E+08  2.1216453E+05  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  2.9278705E+08  2.1216453E+05  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  2.9490869E+08  2.1216453E+05  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  2.9703034E+08  2.1216453E+05  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  2.9915198E+08  2.1216453E+05  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  3.0127363E+08  2.1216453E+05  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  3.0339527E+08  2.1216453E+05  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  3.0551692E+08  2.1216453E+05  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  3.0763857E+08  2.1216453E+05  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  3.0976021E+08  2.1216453E+05  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  3.1188186E+08  2.1216453E+05  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  3.1400350E+08  2.1216453E+05  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  3.1612515E+08  2.1216453E+05  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  3.1824679E+08  2.1216453E+05  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  4.1692354E-04  3.7827994E-12  8.8964432E+00 -0.0000000E+00  2.1216453E+05 Line 10(  1): nodal depth, y, M, V, p, EI
  1.8288000E-01  3.8512981E-04  1.6269815E+00  8.7652338E+00 -1.4349232E+00  2.1216453E+05 Line 10(  2): nodal depth, y, M, V, p, EI
  3.6576000E-01  3.5359255E-04  3.2059719E+00  8.3930945E+00 -2.6348422E+00  2.1216453E+05 Line 10(  3): nodal depth, y, M, V, p, EI
  5.4864000E-01  3.2256067E-04  4.6968398E+00  7.8224862E+00 -3.6054061E+00  2.1216453E+05 Line 10(  4): nodal depth, y, M, V, p, EI
  7.3152000E-01  2.9226919E-04  6.0671245E+00  7.0945166E+00 -4.3557661E+00  2.1216453E+05 Line 10(  5): nodal depth, y, M, V, p, EI
  9.1440000E-01  2.6293412E-04  7.2917302E+00  6.2483319E+00 -4.8982220E+00  2.1216453E+05 Line 10(  6): nodal depth, y, M, V, p, EI
  1.0972800E+00  2.3474850E-04  8.3525143E+00  5.3205815E+00 -5.2477796E+00  2.1216453E+05 Line 10(  7): nodal depth, y, M, V, p, EI
  1.2801600E+00  2.0787955E-04  9.2377861E+00  4.3449691E+00 -5.4216479E+00  2.1216453E+05 Line 10(  8): nodal depth, y, M, V, p, EI
  1.4630400E+00  1.8246681E-04  9.9417302E+00  3.3518985E+00 -5.4387036E+00  2.1216453E+05 Line 10(  9): nodal depth, y, M, V, p, EI
  1.6459200E+00  1.5862127E-04  1.0463776E+01  2.3682192E+00 -5.3189444E+00  2.1216453E+05 Line 10( 10): nodal depth, y, M, V, p, EI
  1.8288000E+00  1.3642522E-04  1.0807930E+01  1.4170696E+00 -5.0829538E+00  2.1216453E+05 Line 10( 11): nodal depth, y, M, V, p, EI
  2.0116800E+00  1.1593289E-04  1.0982084E+01  5.1781704E-01 -4.7513921E+00  2.1216453E+05 Line 10( 12): nodal depth, y, M, V, p, EI
  2.1945600E+00  9.7171761E-05  1.0997327E+01 -3.1391411E-01 -4.3445303E+00  2.1216453E+05 Line 10( 13): nodal depth, y, M, V, p, EI
  2.3774400E+00  8.0144219E-05  1.0867267E+01 -1.0661330E+00 -3.8818350E+00  2.1216453E+05 Line 10( 14): nodal depth, y, M, V, p, EI
  2.5603200E+00  6.4829767E-05  1.0607378E+01 -1.7303027E+00 -3.3816138E+00  2.1216453E+05 Line 10( 15): nodal depth, y, M, V, p, EI
  2.7432000E+00  5.1187436E-05  1.0234391E+01 -2.3011022E+00 -2.8607252E+00  2.1216453E+05 Line 10( 16): nodal depth, y, M, V, p, EI
  2.9260800E+00  3.9158429E-05  9.7657269E+00 -2.7761403E+00 -2.3343542E+00  2.1216453E+05 Line 10( 17): nodal depth, y, M, V, p, EI
  3.1089600E+00  2.8668867E-05  9.2189900E+00 -3.1556353E+00 -1.8158542E+00  2.1216453E+05 Line 10( 18): nodal depth, y, M, V, p, EI
  3.2918400E+00  1.9632564E-05  8.6115218E+00 -3.4420717E+00 -1.3166521E+00  2.1216453E+05 Line 10( 19): nodal depth, y, M, V, p, EI
  3.4747200E+00  1.1953760E-05  7.9600179E+00 -3.6398441E+00 -8.4621293E-01  2.1216453E+05 Line 10( 20): nodal depth, y, M, V, p, EI
  3.6576000E+00  5.5297542E-06  7.2802124E+00 -3.7549003E+00 -4.1205704E-01  2.1216453E+05 Line 10( 21): nodal depth, y, M, V, p, EI
  3.8404800E+00  2.5338278E-07  6.5866256E+00 -3.7943916E+00 -1.9825215E-02  2.1216453E+05 Line 10( 22): nodal depth, y, M, V, p, EI
  4.0233600E+00 -3.9846892E-06  5.8923757E+00 -3.7663386E+00  3.2661689E-01  2.1216453E+05 Line 10( 23): nodal depth, y, M, V, p, EI
  4.2062400E+00 -7.2939015E-06  5.2090496E+00 -3.6793189E+00  6.2504206E-01  2.1216453E+05 Line 10( 24): nodal depth, y, M, V, p, EI
  4.3891200E+00 -9.7819720E-06  4.5466280E+00 -3.5421824E+00  8.7470009E-01  2.1216453E+05 Line 10( 25): nodal depth, y, M, V, p, EI
  4.5720000E+00 -1.1553323E-05  3.9134609E+00 -3.3637977E+00  1.0761392E+00  2.1216453E+05 Line 10( 26): nodal depth, y, M, V, p, EI
  4.7548800E+00 -1.2707766E-05  3.3162854E+00 -3.1528313E+00  1.2310171E+00  2.1216453E+05 Line 10( 27): nodal depth, y, M, V, p, EI
  4.9377600E+00 -1.3339438E-05  2.7602813E+00 -2.9175630E+00  1.3419082E+00  2.1216453E+05 Line 10( 28): nodal depth, y, M, V, p, EI
  5.1206400E+00 -1.3535986E-05  2.2491575E+00 -2.6657353E+00  1.4121130E+00  2.1216453E+05 Line 10( 29): nodal depth, y, M, V, p, EI
  5.3035200E+00 -1.3377982E-05  1.7852620E+00 -2.4044376E+00  1.4454735E+00  2.1216453E+05 Line 10( 30): nodal depth, y, M, V, p, EI
  5.4864000E+00 -1.2938554E-05  1.3697104E+00 -2.1400230E+00  1.4462005E+00  2.1216453E+05 Line 10( 31): nodal depth, y, M, V, p, EI
  5.6692800E+00 -1.2283208E-05  1.0025272E+00 -1.8780551E+00  1.4187145E+00  2.1216453E+05 Line 10( 32): nodal depth, y, M, V, p, EI
  5.8521600E+00 -1.1469826E-05  6.8279298E-01 -1.6232834E+00  1.3675032E+00  2.1216453E+05 Line 10( 33): nodal depth, y, M, V, p, EI
  6.0350400E+00 -1.0548811E-05  4.0879505E-01 -1.3796415E+00  1.2969970E+00  2.1216453E+05 Line 10( 34): nodal depth, y, M, V, p, EI
  6.2179200E+00 -9.5633538E-06  1.7817531E-01 -1.1502678E+00  1.2114644E+00  2.1216453E+05 Line 10( 35): nodal depth, y, M, V, p, EI
  6.4008000E+00 -8.5498096E-06 -1.1926894E-02 -9.3754267E-01  1.1149259E+00  2.1216453E+05 Line 10( 36): nodal depth, y, M, V, p, EI
  6.5836800E+00 -7.5381456E-06 -1.6474030E-01 -7.4314004E-01  1.0110870E+00  2.1216453E+05 Line 10( 37): nodal depth, y, M, V, p, EI
  6.7665600E+00 -6.5524508E-06 -2.8373780E-01 -5.6808945E-01  9.0328960E-01  2.1216453E+05 Line 10( 38): nodal depth, y, M, V, p, EI
  6.9494400E+00 -5.6114838E-06 -3.7252469E-01 -4.1284542E-01  7.9447973E-01  2.1216453E+05 Line 10( 39): nodal depth, y, M, V, p, EI
  7.1323200E+00 -4.7292406E-06 -4.3474014E-01 -2.7736144E-01  6.8719111E-01  2.1216453E+05 Line 10( 40): nodal depth, y, M, V, p, EI
  7.3152000E+00 -3.9155288E-06 -4.7397241E-01 -1.6116563E-01  5.8354174E-01  2.1216453E+05 Line 10( 41): nodal depth, y, M, V, p, EI
  7.4980800E+00 -3.1765328E-06 -4.9368808E-01 -6.3436007E-02  4.8524237E-01  2.1216453E+05 Line 10( 42): nodal depth, y, M, V, p, EI
  7.6809600E+00 -2.5153606E-06 -4.9717477E-01  1.6926663E-02  3.9361448E-01  2.1216453E+05 Line 10( 43): nodal depth, y, M, V, p, EI
  7.8638400E+00 -1.9325619E-06 -4.8749698E-01  8.1230056E-02  3.0961598E-01  2.1216453E+05 Line 10( 44): nodal depth, y, M, V, p, EI
  8.0467200E+00 -1.4266109E-06 -4.6746406E-01  1.3092667E-01  2.3387281E-01  2.1216453E+05 Line 10( 45): nodal depth, y, M, V, p, EI
  8.2296000E+00 -9.9434983E-07 -4.3960924E-01  1.6755637E-01  1.6671444E-01  2.1216453E+05 Line 10( 46): nodal depth, y, M, V, p, EI
  8.4124800E+00 -6.3138767E-07 -4.0617864E-01  1.9269564E-01  1.0821200E-01  2.1216453E+05 Line 10( 47): nodal depth, y, M, V, p, EI
  8.5953600E+00 -3.3245452E-07 -3.6912888E-01  2.0791393E-01  5.8217241E-02  2.1216453E+05 Line 10( 48): nodal depth, y, M, V, p, EI
  8.7782400E+00 -9.1709942E-08 -3.3013204E-01  2.1473706E-01  1.6401334E-02  2.1216453E+05 Line 10( 49): nodal depth, y, M, V, p, EI
  8.9611200E+00  9.6993435E-08 -2.9058666E-01  2.1461761E-01 -1.7707609E-02  2.1216453E+05 Line 10( 50): nodal depth, y, M, V, p, EI
  9.1440000E+00  2.3988945E-07 -2.5163350E-01  2.0891205E-01 -4.4689208E-02  2.1216453E+05 Line 10( 51): nodal depth, y, M, V, p, EI
  9.3268800E+00  3.4311857E-07 -2.1417499E-01  1.9886394E-01 -6.5198246E-02  2.1216453E+05 Line 10( 52): nodal depth, y, M, V, p, EI
  9.5097600E+00  4.1258568E-07 -1.7889703E-01  1.8559292E-01 -7.9935373E-02  2.1216453E+05 Line 10( 53): nodal depth, y, M, V, p, EI
  9.6926400E+00  4.5385190E-07 -1.4629252E-01  1.7008865E-01 -8.9621362E-02  2.1216453E+05 Line 10( 54): nodal depth, y, M, V, p, EI
  9.8755200E+00  4.7205692E-07 -1.1668541E-01  1.5320915E-01 -9.4975075E-02  2.1216453E+05 Line 10( 55): nodal depth, y, M, V, p, EI
  1.0058400E+01  4.7186795E-07 -9.0254741E-02  1.3568283E-01 -9.6695147E-02  2.1216453E+05 Line 10( 56): nodal depth, y, M, V, p, EI
  1.0241280E+01  4.5745144E-07 -6.7058055E-02  1.1811351E-01 -9.5445297E-02  2.1216453E+05 Line 10( 57): nodal depth, y, M, V, p, EI
  1.0424160E+01  4.3246406E-07 -4.7053545E-02  1.0098786E-01 -9.1843069E-02  2.1216453E+05 Line 10( 58): nodal depth, y, M, V, p, EI
  1.0607040E+01  4.0005928E-07 -3.0120736E-02  8.4684578E-02 -8.6451762E-02  2.1216453E+05 Line 10( 59): nodal depth, y, M, V, p, EI
  1.0789920E+01  3.6290633E-07 -1.6079314E-02  6.9484781E-02 -7.9775232E-02  2.1216453E+05 Line 10( 60): nodal depth, y, M, V, p, EI
  1.0972800E+01  3.2321869E-07 -4.7059824E-03  5.5583117E-02 -7.2255220E-02  2.1216453E+05 Line 10( 61): nodal depth, y, M, V, p, EI
  1.1155680E+01  2.8278921E-07  4.2507667E-03  4.3099171E-02 -6.4270870E-02  2.1216453E+05 Line 10( 62): nodal depth, y, M, V, p, EI
  1.1338560E+01  2.4302980E-07  1.1057971E-02  3.2088798E-02 -5.6140042E-02  2.1216453E+05 Line 10( 63): nodal depth, y, M, V, p, EI
  1.1521440E+01  2.0501355E-07  1.5987565E-02  2.2555067E-02 -4.8122106E-02  2.1216453E+05 Line 10( 64): nodal depth, y, M, V, p, EI
  1.1704320E+01  1.6951754E-07  1.9307712E-02  1.4458608E-02 -4.0421844E-02  2.1216453E+05 Line 10( 65): nodal depth, y, M, V, p, EI
  1.1887200E+01  1.3706514E-07  2.1275946E-02  7.7271590E-03 -3.3194176E-02  2.1216453E+05 Line 10( 66): nodal depth, y, M, V, p, EI
  1.2070080E+01  1.0796664E-07  2.2133997E-02  2.2642046E-03 -2.6549420E-02  2.1216453E+05 Line 10( 67): nodal depth, y, M, V, p, EI
  1.2252960E+01  8.2357285E-08  2.2104101E-02 -2.0433736E-03 -2.0558827E-02  2.1216453E+05 Line 10( 68): nodal depth, y, M, V, p, EI
  1.2435840E+01  6.0232366E-08  2.1386613E-02 -5.3186658E-03 -1.5260204E-02  2.1216453E+05 Line 10( 69): nodal depth, y, M, V, p, EI
  1.2618720E+01  4.1478780E-08  2.0158746E-02 -7.6891222E-03 -1.0663422E-02  2.1216453E+05 Line 10( 70): nodal depth, y, M, V, p, EI
  1.2801600E+01  2.5902969E-08  1.8574240E-02 -9.2819249E-03 -6.7556805E-03  2.1216453E+05 Line 10( 71): nodal depth, y, M, V, p, EI
  1.2984480E+01  1.3255156E-08  1.6763789E-02 -1.0220292E-02 -3.5064261E-03  2.1216453E+05 Line 10( 72): nodal depth, y, M, V, p, EI
  1.3167360E+01  3.2499447E-09  1.4836066E-02 -1.0620639E-02 -8.7182634E-04  2.1216453E+05 Line 10( 73): nodal depth, y, M, V, p, EI
  1.3350240E+01 -4.4165453E-09  1.2879184E-02 -1.0590518E-02  1.2012325E-03  2.1216453E+05 Line 10( 74): nodal depth, y, M, V, p, EI
  1.3533120E+01 -1.0052792E-08  1.0962478E-02 -1.0227237E-02  2.7716599E-03  2.1216453E+05 Line 10( 75): nodal depth, y, M, V, p, EI
  1.3716000E+01 -1.3960941E-08  9.1384699E-03 -9.6170714E-03  3.9011934E-03  2.1216453E+05 Line 10( 76): nodal depth, y, M, V, p, EI
  1.3898880E+01 -1.6428525E-08  7.4449378E-03 -8.8349733E-03  4.6519353E-03  2.1216453E+05 Line 10( 77): nodal depth, y, M, V, p, EI
  1.4081760E+01 -1.7722506E-08  5.9069900E-03 -7.9446853E-03  5.0843726E-03  2.1216453E+05 Line 10( 78): nodal depth, y, M, V, p, EI
  1.4264640E+01 -1.8085324E-08  4.5390897E-03 -6.9991760E-03  5.2558433E-03  2.1216453E+05 Line 10( 79): nodal depth, y, M, V, p, EI
  1.4447520E+01 -1.7732611E-08  3.3469714E-03 -6.0413190E-03  5.2194086E-03  2.1216453E+05 Line 10( 80): nodal depth, y, M, V, p, EI
  1.4630400E+01 -1.6852290E-08  2.3294168E-03 -5.1047455E-03  5.0230838E-03  2.1216453E+05 Line 10( 81): nodal depth, y, M, V, p, EI
  1.4813280E+01 -1.5604765E-08  1.4798597E-03 -4.2148089E-03  4.7093804E-03  2.1216453E+05 Line 10( 82): nodal depth, y, M, V, p, EI
  1.4996160E+01 -1.4123959E-08  7.8780831E-04 -3.3896096E-03  4.3151094E-03  2.1216453E+05 Line 10( 83): nodal depth, y, M, V, p, EI
  1.5179040E+01 -1.2518965E-08  2.4007613E-04 -2.6410352E-03  3.8713997E-03  2.1216453E+05 Line 10( 84): nodal depth, y, M, V, p, EI
  1.5361920E+01 -1.0876125E-08 -1.7817672E-04 -1.9757831E-03  3.4038859E-03  2.1216453E+05 Line 10( 85): nodal depth, y, M, V, p, EI
  1.5544800E+01 -9.2613731E-09 -4.8258629E-04 -1.3963359E-03  2.9330254E-03  2.1216453E+05 Line 10( 86): nodal depth, y, M, V, p, EI
  1.5727680E+01 -7.7226948E-09 -6.8890054E-04 -9.0187107E-04  2.4745078E-03  2.1216453E+05 Line 10( 87): nodal depth, y, M, V, p, EI
  1.5910560E+01 -6.2926130E-09 -8.1245465E-04 -4.8908955E-04  2.0397258E-03  2.1216453E+05 Line 10( 88): nodal depth, y, M, V, p, EI
  1.6093440E+01 -4.9906046E-09 -8.6778994E-04 -1.5295567E-04  1.6362790E-03  2.1216453E+05 Line 10( 89): nodal depth, y, M, V, p, EI
  1.6276320E+01 -3.8253925E-09 -8.6839972E-04  1.1265653E-04  1.2684914E-03  2.1216453E+05 Line 10( 90): nodal depth, y, M, V, p, EI
  1.6459200E+01 -2.7970728E-09 -8.2658468E-04  3.1441118E-04  9.3792431E-04  2.1216453E+05 Line 10( 91): nodal depth, y, M, V, p, EI
  1.6642080E+01 -1.8990538E-09 -7.5340068E-04  4.5905073E-04  6.4387296E-04  2.1216453E+05 Line 10( 92): nodal depth, y, M, V, p, EI
  1.6824960E+01 -1.1197991E-09 -6.5868229E-04  5.5302474E-04  3.8383932E-04  2.1216453E+05 Line 10( 93): nodal depth, y, M, V, p, EI
  1.7007840E+01 -4.4437746E-10 -5.5112635E-04  6.0220268E-04  1.5397722E-04  2.1216453E+05 Line 10( 94): nodal depth, y, M, V, p, EI
  1.7190720E+01  1.4416599E-10 -4.3842064E-04  6.1166548E-04 -5.0490794E-05  2.1216453E+05 Line 10( 95): nodal depth, y, M, V, p, EI
  1.7373600E+01  6.6359790E-10 -3.2740359E-04  5.8557097E-04 -2.3488221E-04  2.1216453E+05 Line 10( 96): nodal depth, y, M, V, p, EI
  1.7556480E+01  1.1314187E-09 -2.2424220E-04  5.2708903E-04 -4.0468406E-04  2.1216453E+05 Line 10( 97): nodal depth, y, M, V, p, EI
  1.7739360E+01  1.5638905E-09 -1.3461550E-04  4.3840314E-04 -5.6519668E-04  2.1216453E+05 Line 10( 98): nodal depth, y, M, V, p, EI
  1.7922240E+01  1.9751419E-09 -6.3891864E-05  3.2077652E-04 -7.2118368E-04  2.1216453E+05 Line 10( 99): nodal depth, y, M, V, p, EI
  1.8105120E+01  2.3763215E-09 -1.7288282E-05  1.7468248E-04 -8.7652016E-04  2.1216453E+05 Line 10(100): nodal depth, y, M, V, p, EI
  1.8288000E+01  2.7747758E-09  0.0000000E+00  0.0000000E+00 -1.0338307E-03  2.1216453E+05 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  8.8964432E+00  4.1692354E-04  1.0997327E+01  8.8964432E+00 -1.7385025E-04     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
