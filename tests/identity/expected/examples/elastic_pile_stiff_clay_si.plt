    3    2    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  2.8627650E+08                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  1.9085100E+06  1.9085100E+05  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  3.8170200E+06  1.9085100E+05  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  5.7255300E+06  1.9085100E+05  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  7.6340400E+06  1.9085100E+05  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  9.5425500E+06  1.9085100E+05  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.1451060E+07  1.9085100E+05  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  1.3359570E+07  1.9085100E+05  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  1.5268080E+07  1.9085100E+05  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  1.7176590E+07  1.9085100E+05  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  1.9085100E+07  1.9085100E+05  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  2.0993610E+07  1.9085100E+05  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  2.2902120E+07  1.9085100E+05  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  2.4810630E+07  1.9085100E+05  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  2.6719140E+07  1.9085100E+05  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  2.8627650E+07  1.9085100E+05  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  3.0536160E+07  1.9085100E+05  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  3.2444670E+07  1.9085100E+05  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  3.4353180E+07  1.9085100E+05  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  3.6261690E+07  1.9085100E+05  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  3.8170200E+07  1.9085100E+05  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  4.0078710E+07  1.9085100E+05  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  4.1987220E+07  1.9085100E+05  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  4.3895730E+07  1.9085100E+05  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  4.5804240E+07  1.9085100E+05  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  4.7712750E+07  1.9085100E+05  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  4.9621260E+07  1.9085100E+05  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  5.1529770E+07  1.9085100E+05  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  5.3438280E+07  1.9085100E+05  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  5.5346790E+07  1.9085100E+05  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  5.7255300E+07  1.9085100E+05  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  5.9163810E+07  1.9085100E+05  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  6.1072320E+07  1.9085100E+05  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  6.2980830E+07  1.9085100E+05  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  6.4889340E+07  1.9085100E+05  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  6.6797850E+07  1.9085100E+05  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  6.8706360E+07  1.9085100E+05  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  7.0614870E+07  1.9085100E+05  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  7.2523380E+07  1.9085100E+05  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  7.4431890E+07  1.9085100E+05  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  7.6340400E+07  1.9085100E+05  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  7.8248910E+07  1.9085100E+05  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  8.0157420E+07  1.9085100E+05  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  8.2065930E+07  1.9085100E+05  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  8.3974440E+07  1.9085100E+05  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  8.5882950E+07  1.9085100E+05  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  8.7791460E+07  1.9085100E+05  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  8.9699970E+07  1.9085100E+05  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  9.1608480E+07  1.9085100E+05  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  9.3516990E+07  1.9085100E+05  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  9.5425500E+07  1.9085100E+05  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  9.7334010E+07  1.9085100E+05  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  9.9242520E+07  1.9085100E+05  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.0115103E+08  1.9085100E+05  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.0305954E+08  1.9085100E+05  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.0496805E+08  1.9085100E+05  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.0687656E+08  1.9085100E+05  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.0878507E+08  1.9085100E+05  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.1069358E+08  1.9085100E+05  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.1260209E+08  1.9085100E+05  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.1451060E+08  1.9085100E+05  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.1641911E+08  1.9085100E+05  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.1832762E+08  1.9085100E+05  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.2023613E+08  1.9085100E+05  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.2214464E+08  1.9085100E+05  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.2405315E+08  1.9085100E+05  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.2596166E+08  1.9085100E+05  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.2787017E+08  1.9085100E+05  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  1.2977868E+08  1.9085100E+05  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  1.3168719E+08  1.9085100E+05  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  1.3359570E+08  1.9085100E+05  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  1.3550421E+08  1.9085100E+05  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  1.3741272E+08  1.9085100E+05  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  1.3932123E+08  1.9085100E+05  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  1.4122974E+08  1.9085100E+05  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  1.4313825E+08  1.9085100E+05  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  1.4504676E+08  1.9085100E+05  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  1.4695527E+08  1.9085100E+05  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  1.4886378E+08  1.9085100E+05  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  1.5077229E+08  1.9085100E+05  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  1.5268080E+08  1.9085100E+05  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  1.5458931E+08  1.9085100E+05  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  1.5649782E+08  1.9085100E+05  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  1.5840633E+08  1.9085100E+05  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  1.6031484E+08  1.9085100E+05  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  1.6222335E+08  1.9085100E+05  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  1.6413186E+08  1.9085100E+05  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  1.6604037E+08  1.9085100E+05  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  1.6794888E+08  1.9085100E+05  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  1.6985739E+08  1.9085100E+05  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  1.7176590E+08  1.9085100E+05  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  1.7367441E+08  1.9085100E+05  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  1.7558292E+08  1.9085100E+05  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  1.7749143E+08  1.9085100E+05  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  1.7939994E+08  1.9085100E+05  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  1.8130845E+08  1.9085100E+05  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  1.8321696E+08  1.9085100E+05  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  1.8512547E+08  1.9085100E+05  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  1.8703398E+08  1.9085100E+05  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  1.8894249E+08  1.9085100E+05  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  1.9085100E+08  1.9085100E+05  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  1.9275951E+08  1.9085100E+05  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  1.9466802E+08  1.9085100E+05  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  1.9657653E+08  1.9085100E+05  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  1.9848504E+08  1.9085100E+05  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  2.0039355E+08  1.9085100E+05  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  2.0230206E+08  1.9085100E+05  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  2.0421057E+08  1.9085100E+05  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  2.0611908E+08  1.9085100E+05  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  2.0802759E+08  1.9085100E+05  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  2.0993610E+08  1.9085100E+05  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  2.1184461E+08  1.9085100E+05  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  2.1375312E+08  1.9085100E+05  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  2.1566163E+08  1.9085100E+05  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  2.1757014E+08  1.9085100E+05  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  2.1947865E+08  1.9085100E+05  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  2.2138716E+08  1.9085100E+05  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  2.2329567E+08  1.9085100E+05  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  2.2520418E+08  1.9085100E+05  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  2.2711269E+08  1.9085100E+05  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  2.2902120E+08  1.9085100E+05  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  2.3092971E+08  1.9085100E+05  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  2.3283822E+08  1.9085100E+05  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  2.3474673E+08  1.9085100E+05  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  2.3665524E+08  1.9085100E+05  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  2.3856375E+08  1.9085100E+05  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  2.4047226E+08  1.9085100E+05  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  2.4238077E+08  1.9085100E+05  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  2.4428928E+08  1.9085100E+05  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  2.4619779E+08  1.9085100E+05  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  2.4810630E+08  1.9085100E+05  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  2.5001481E+08  1.9085100E+05  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  2.5192332E+08  1.9085100E+05  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  2.5383183E+08  1.9085100E+05  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  2.5574034E+08  1.9085100E+05  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  2.5764885E+08  1.9085100E+05  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  2.5955736E+08  1.9085100E+05  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  2.6146587E+08  1.9085100E+05  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  2.6337438E+08  1.9085100E+05  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  2.6528289E+08  1.9085100E+05  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  2.6719140E+08  1.9085100E+05  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  2.6909991E+08  1.9085100E+05  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  2.7100842E+08  1.9085100E+05  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  2.7291693E+08  1.9085100E+05  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  2.7482544E+08  1.9085100E+05  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  2.7673395E+08  1.9085100E+05  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  2.7864246E+08  1.9085100E+05  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  2.8055097E+08  1.9085100E+05  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  2.8245948E+08  1.9085100E+05  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  2.8436799E+08  1.9085100E+05  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  2.8627650E+08  1.9085100E+05  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  4.5364587E-03  5.0000000E+01  1.5000000E+02 -7.9372533E+01  1.9085100E+05 Line 10(  1): nodal depth, y, M, V, p, EI
  1.5000000E-01  4.1552294E-03  7.1607059E+01  1.3790260E+02 -8.1926197E+01  1.9085100E+05 Line 10(  2): nodal depth, y, M, V, p, EI
  3.0000000E-01  3.7824420E-03  9.1370779E+01  1.2544131E+02 -8.4224328E+01  1.9085100E+05 Line 10(  3): nodal depth, y, M, V, p, EI
  4.5000000E-01  3.4204267E-03  1.0923945E+02  1.1265557E+02 -8.6252119E+01  1.9085100E+05 Line 10(  4): nodal depth, y, M, V, p, EI
  6.0000000E-01  3.0712899E-03  1.2516745E+02  9.9587092E+01 -8.7994281E+01  1.9085100E+05 Line 10(  5): nodal depth, y, M, V, p, EI
  7.5000000E-01  2.7369095E-03  1.3911558E+02  8.6279903E+01 -8.9434912E+01  1.9085100E+05 Line 10(  6): nodal depth, y, M, V, p, EI
  9.0000000E-01  2.4189298E-03  1.5105142E+02  7.2780484E+01 -9.0557337E+01  1.9085100E+05 Line 10(  7): nodal depth, y, M, V, p, EI
  1.0500000E+00  2.1187581E-03  1.6094972E+02  5.9137892E+01 -9.1343893E+01  1.9085100E+05 Line 10(  8): nodal depth, y, M, V, p, EI
  1.2000000E+00  1.8375612E-03  1.6879279E+02  4.5403927E+01 -9.1775641E+01  1.9085100E+05 Line 10(  9): nodal depth, y, M, V, p, EI
  1.3500000E+00  1.5762637E-03  1.7457090E+02  3.1633356E+01 -9.1831973E+01  1.9085100E+05 Line 10( 10): nodal depth, y, M, V, p, EI
  1.5000000E+00  1.3355470E-03  1.7828280E+02  1.7884204E+01 -9.1490052E+01  1.9085100E+05 Line 10( 11): nodal depth, y, M, V, p, EI
  1.6500000E+00  1.1158486E-03  1.7993616E+02  4.2181514E+00 -9.0723983E+01  1.9085100E+05 Line 10( 12): nodal depth, y, M, V, p, EI
  1.8000000E+00  9.1736339E-04  1.7954824E+02 -9.2989148E+00 -8.9503566E+01  1.9085100E+05 Line 10( 13): nodal depth, y, M, V, p, EI
  1.9500000E+00  7.4004566E-04  1.7714649E+02 -2.2596104E+01 -8.7792290E+01  1.9085100E+05 Line 10( 14): nodal depth, y, M, V, p, EI
  2.1000000E+00  5.8361227E-04  1.7276941E+02 -3.5596327E+01 -8.5544018E+01  1.9085100E+05 Line 10( 15): nodal depth, y, M, V, p, EI
  2.2500000E+00  4.4754718E-04  1.6646759E+02 -4.8214411E+01 -8.2697106E+01  1.9085100E+05 Line 10( 16): nodal depth, y, M, V, p, EI
  2.4000000E+00  3.3110746E-04  1.5830509E+02 -6.0353939E+01 -7.9163263E+01  1.9085100E+05 Line 10( 17): nodal depth, y, M, V, p, EI
  2.5500000E+00  2.3333081E-04  1.4836141E+02 -7.1901506E+01 -7.4804296E+01  1.9085100E+05 Line 10( 18): nodal depth, y, M, V, p, EI
  2.7000000E+00  1.5304492E-04  1.3673463E+02 -8.2715093E+01 -6.9376858E+01  1.9085100E+05 Line 10( 19): nodal depth, y, M, V, p, EI
  2.8500000E+00  8.8879101E-05  1.2354688E+02 -9.2596258E+01 -6.2372016E+01  1.9085100E+05 Line 10( 20): nodal depth, y, M, V, p, EI
  3.0000000E+00  3.9278592E-05  1.0895576E+02 -1.0120011E+02 -5.2346070E+01  1.9085100E+05 Line 10( 21): nodal depth, y, M, V, p, EI
  3.1500000E+00  2.5232063E-06  9.3186847E+01 -1.0575685E+02 -8.4104381E+00  1.9085100E+05 Line 10( 22): nodal depth, y, M, V, p, EI
  3.3000000E+00 -2.3246101E-05  7.7228701E+01 -1.0275268E+02  4.8466031E+01  1.9085100E+05 Line 10( 23): nodal depth, y, M, V, p, EI
  3.4500000E+00 -3.9910684E-05  6.2361042E+01 -9.4842538E+01  5.7002567E+01  1.9085100E+05 Line 10( 24): nodal depth, y, M, V, p, EI
  3.6000000E+00 -4.9223336E-05  4.8775940E+01 -8.5941945E+01  6.1672012E+01  1.9085100E+05 Line 10( 25): nodal depth, y, M, V, p, EI
  3.7500000E+00 -5.2785645E-05  3.6578458E+01 -7.6487075E+01  6.4392921E+01  1.9085100E+05 Line 10( 26): nodal depth, y, M, V, p, EI
  3.9000000E+00 -5.2035609E-05  2.5829817E+01 -6.6722744E+01  6.5798158E+01  1.9085100E+05 Line 10( 27): nodal depth, y, M, V, p, EI
  4.0500000E+00 -4.8240418E-05  1.6561635E+01 -5.6824679E+01  6.6176049E+01  1.9085100E+05 Line 10( 28): nodal depth, y, M, V, p, EI
  4.2000000E+00 -4.2492727E-05  8.7824139E+00 -4.6935540E+01  6.5679133E+01  1.9085100E+05 Line 10( 29): nodal depth, y, M, V, p, EI
  4.3500000E+00 -3.5709649E-05  2.4809731E+00 -3.7180041E+01  6.4394182E+01  1.9085100E+05 Line 10( 30): nodal depth, y, M, V, p, EI
  4.5000000E+00 -2.8634083E-05 -2.3715985E+00 -2.7672661E+01  6.2370894E+01  1.9085100E+05 Line 10( 31): nodal depth, y, M, V, p, EI
  4.6500000E+00 -2.1838111E-05 -5.8208251E+00 -1.8522300E+01  5.9633916E+01  1.9085100E+05 Line 10( 32): nodal depth, y, M, V, p, EI
  4.8000000E+00 -1.5728374E-05 -7.9282885E+00 -9.8359423E+00  5.6184184E+01  1.9085100E+05 Line 10( 33): nodal depth, y, M, V, p, EI
  4.9500000E+00 -1.0553327E-05 -8.7716078E+00 -2.0812688E+00  4.7211462E+01  1.9085100E+05 Line 10( 34): nodal depth, y, M, V, p, EI
  5.1000000E+00 -6.4123909E-06 -8.5526691E+00  3.6582494E+00  2.9315447E+01  1.9085100E+05 Line 10( 35): nodal depth, y, M, V, p, EI
  5.2500000E+00 -3.2797550E-06 -7.6741329E+00  7.0056997E+00  1.5317224E+01  1.9085100E+05 Line 10( 36): nodal depth, y, M, V, p, EI
  5.4000000E+00 -1.0518457E-06 -6.4509592E+00  8.5307302E+00  5.0165151E+00  1.9085100E+05 Line 10( 37): nodal depth, y, M, V, p, EI
  5.5500000E+00  4.1554055E-07 -5.1149139E+00  8.7552321E+00 -2.0231565E+00  1.9085100E+05 Line 10( 38): nodal depth, y, M, V, p, EI
  5.7000000E+00  1.2799142E-06 -3.8243896E+00  8.1265333E+00 -6.3594935E+00  1.9085100E+05 Line 10( 39): nodal depth, y, M, V, p, EI
  5.8500000E+00  1.6934189E-06 -2.6769539E+00  7.0057619E+00 -8.5841258E+00  1.9085100E+05 Line 10( 40): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.7913296E-06 -1.7226610E+00  5.6673644E+00 -9.2611738E+00  1.9085100E+05 Line 10( 41): nodal depth, y, M, V, p, EI
  6.1500000E+00  1.6861505E-06 -9.7674456E-01  4.3162052E+00 -8.7542825E+00  1.9085100E+05 Line 10( 42): nodal depth, y, M, V, p, EI
  6.3000000E+00  1.4658200E-06 -4.2779947E-01  3.0870022E+00 -7.6350901E+00  1.9085100E+05 Line 10( 43): nodal depth, y, M, V, p, EI
  6.4500000E+00  1.1950550E-06 -5.0643893E-02  2.0460023E+00 -6.2449094E+00  1.9085100E+05 Line 10( 44): nodal depth, y, M, V, p, EI
  6.6000000E+00  9.1831944E-07  1.8600122E-01  1.2165623E+00 -4.8142897E+00  1.9085100E+05 Line 10( 45): nodal depth, y, M, V, p, EI
  6.7500000E+00  6.6351211E-07  3.1432481E-01  5.9376620E-01 -3.4896590E+00  1.9085100E+05 Line 10( 46): nodal depth, y, M, V, p, EI
  6.9000000E+00  4.4576148E-07  3.6413108E-01  1.5564560E-01 -2.3519490E+00  1.9085100E+05 Line 10( 47): nodal depth, y, M, V, p, EI
  7.0500000E+00  2.7093936E-07  3.6101849E-01 -1.2830927E-01 -1.4341159E+00  1.9085100E+05 Line 10( 48): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.3867879E-07  3.2563830E-01 -2.9109679E-01 -7.3638440E-01  1.9085100E+05 Line 10( 49): nodal depth, y, M, V, p, EI
  7.3500000E+00  4.4808713E-08  2.7368945E-01 -3.6422740E-01 -2.3869041E-01  1.9085100E+05 Line 10( 50): nodal depth, y, M, V, p, EI
  7.5000000E+00 -1.6795294E-08  2.1637008E-01 -3.7539794E-01  8.9749850E-02  1.9085100E+05 Line 10( 51): nodal depth, y, M, V, p, EI
  7.6500000E+00 -5.2890779E-08  1.6107007E-01 -3.4740213E-01  2.8352763E-01  1.9085100E+05 Line 10( 52): nodal depth, y, M, V, p, EI
  7.8000000E+00 -6.9997228E-08  1.1214944E-01 -2.9790680E-01  3.7641009E-01  1.9085100E+05 Line 10( 53): nodal depth, y, M, V, p, EI
  7.9500000E+00 -7.3882041E-08  7.1698031E-02 -2.3978499E-01  3.9854744E-01  1.9085100E+05 Line 10( 54): nodal depth, y, M, V, p, EI
  8.1000000E+00 -6.9314157E-08  4.0213942E-02 -1.8176321E-01  3.7507623E-01  1.9085100E+05 Line 10( 55): nodal depth, y, M, V, p, EI
  8.2500000E+00 -6.0005331E-08  1.7169068E-02 -1.2920376E-01  3.2571644E-01  1.9085100E+05 Line 10( 56): nodal depth, y, M, V, p, EI
  8.4000000E+00 -4.8672391E-08  1.4528135E-03 -8.4898441E-02  2.6502117E-01  1.9085100E+05 Line 10( 57): nodal depth, y, M, V, p, EI
  8.5500000E+00 -3.7168174E-08 -8.3004645E-03 -4.9796259E-02  2.0300792E-01  1.9085100E+05 Line 10( 58): nodal depth, y, M, V, p, EI
  8.7000000E+00 -2.6642525E-08 -1.3486064E-02 -2.3623085E-02  1.4596773E-01  1.9085100E+05 Line 10( 59): nodal depth, y, M, V, p, EI
  8.8500000E+00 -1.7706788E-08 -1.5387390E-02 -5.3772652E-03  9.7309866E-02  1.9085100E+05 Line 10( 60): nodal depth, y, M, V, p, EI
  9.0000000E+00 -1.0585117E-08 -1.5099244E-02  6.2972589E-03  5.8350456E-02  1.9085100E+05 Line 10( 61): nodal depth, y, M, V, p, EI
  9.1500000E+00 -5.2435411E-09 -1.3498212E-02  1.2848056E-02  2.8993505E-02  1.9085100E+05 Line 10( 62): nodal depth, y, M, V, p, EI
  9.3000000E+00 -1.4933104E-09 -1.1244827E-02  1.5643739E-02  8.2822728E-03  1.9085100E+05 Line 10( 63): nodal depth, y, M, V, p, EI
  9.4500000E+00  9.3123375E-10 -8.8050905E-03  1.5876367E-02 -5.1805697E-03  1.9085100E+05 Line 10( 64): nodal depth, y, M, V, p, EI
  9.6000000E+00  2.3177192E-09 -6.4819168E-03  1.4517859E-02 -1.2932873E-02  1.9085100E+05 Line 10( 65): nodal depth, y, M, V, p, EI
  9.7500000E+00  2.9400319E-09 -4.4497328E-03  1.2313769E-02 -1.6454991E-02  1.9085100E+05 Line 10( 66): nodal depth, y, M, V, p, EI
  9.9000000E+00  3.0377523E-09 -2.7877861E-03  9.8006560E-03 -1.7053182E-02  1.9085100E+05 Line 10( 67): nodal depth, y, M, V, p, EI
  1.0050000E+01  2.8068121E-09 -1.5095360E-03  7.3363594E-03 -1.5804106E-02  1.9085100E+05 Line 10( 68): nodal depth, y, M, V, p, EI
  1.0200000E+01  2.3979081E-09 -5.8687831E-04  5.1353875E-03 -1.3542186E-02  1.9085100E+05 Line 10( 69): nodal depth, y, M, V, p, EI
  1.0350000E+01  1.9198153E-09  3.1080231E-05  3.3041321E-03 -1.0874554E-02  1.9085100E+05 Line 10( 70): nodal depth, y, M, V, p, EI
  1.0500000E+01  1.4453866E-09  4.0436131E-04  1.8726703E-03 -8.2116027E-03  1.9085100E+05 Line 10( 71): nodal depth, y, M, V, p, EI
  1.0650000E+01  1.0186293E-09  5.9288133E-04  8.2147933E-04 -5.8042772E-03  1.9085100E+05 Line 10( 72): nodal depth, y, M, V, p, EI
  1.0800000E+01  6.6176859E-10  6.5080511E-04  1.0250798E-04 -3.7820075E-03  1.9085100E+05 Line 10( 73): nodal depth, y, M, V, p, EI
  1.0950000E+01  3.8163324E-10  6.2363372E-04 -3.4520314E-04 -2.1874741E-03  1.9085100E+05 Line 10( 74): nodal depth, y, M, V, p, EI
  1.1100000E+01  1.7501995E-10  5.4724417E-04 -5.8472464E-04 -1.0061460E-03  1.9085100E+05 Line 10( 75): nodal depth, y, M, V, p, EI
  1.1250000E+01  3.2922929E-11  4.4821633E-04 -6.7442218E-04 -1.8982126E-04  1.9085100E+05 Line 10( 76): nodal depth, y, M, V, p, EI
  1.1400000E+01 -5.6332521E-11  3.4491751E-04 -6.6422807E-04  3.2574280E-04  1.9085100E+05 Line 10( 77): nodal depth, y, M, V, p, EI
  1.1550000E+01 -1.0492461E-10  2.4894791E-04 -5.9416007E-04  6.0849713E-04  1.9085100E+05 Line 10( 78): nodal depth, y, M, V, p, EI
  1.1700000E+01 -1.2416747E-10  1.6666949E-04 -4.9435861E-04  7.2218904E-04  1.9085100E+05 Line 10( 79): nodal depth, y, M, V, p, EI
  1.1850000E+01 -1.2376117E-10  1.0064032E-04 -3.8605086E-04  7.2191435E-04  1.9085100E+05 Line 10( 80): nodal depth, y, M, V, p, EI
  1.2000000E+01 -1.1149007E-10  5.0854233E-05 -2.8299101E-04  6.5221691E-04  1.9085100E+05 Line 10( 81): nodal depth, y, M, V, p, EI
  1.2150000E+01 -9.3223615E-11  1.5743021E-05 -1.9305490E-04  5.4693130E-04  1.9085100E+05 Line 10( 82): nodal depth, y, M, V, p, EI
  1.2300000E+01 -7.3101168E-11 -7.0622366E-06 -1.1977687E-04  4.3010900E-04  1.9085100E+05 Line 10( 83): nodal depth, y, M, V, p, EI
  1.2450000E+01 -5.3811310E-11 -2.0190042E-05 -6.3704673E-05  3.1752036E-04  1.9085100E+05 Line 10( 84): nodal depth, y, M, V, p, EI
  1.2600000E+01 -3.6901716E-11 -2.6173638E-05 -2.3513203E-05  2.1836591E-04  1.9085100E+05 Line 10( 85): nodal depth, y, M, V, p, EI
  1.2750000E+01 -2.3077812E-11 -2.7244002E-05  3.1356696E-06  1.3695239E-04  1.9085100E+05 Line 10( 86): nodal depth, y, M, V, p, EI
  1.2900000E+01 -1.2465786E-11 -2.5232938E-05  1.8971124E-05  7.4187006E-05  1.9085100E+05 Line 10( 87): nodal depth, y, M, V, p, EI
  1.3050000E+01 -4.8285460E-12 -2.1552665E-05  2.6696452E-05  2.8817366E-05  1.9085100E+05 Line 10( 88): nodal depth, y, M, V, p, EI
  1.3200000E+01  2.6778490E-13 -1.7224002E-05  2.8737553E-05 -1.6026926E-06  1.9085100E+05 Line 10( 89): nodal depth, y, M, V, p, EI
  1.3350000E+01  3.3335262E-12 -1.2931399E-05  2.7116795E-05 -2.0007408E-05  1.9085100E+05 Line 10( 90): nodal depth, y, M, V, p, EI
  1.3500000E+01  4.8747459E-12 -9.0889633E-06  2.3415749E-05 -2.9339877E-05  1.9085100E+05 Line 10( 91): nodal depth, y, M, V, p, EI
  1.3650000E+01  5.3444403E-12 -5.9066746E-06  1.8795980E-05 -3.2257037E-05  1.9085100E+05 Line 10( 92): nodal depth, y, M, V, p, EI
  1.3800000E+01  5.1177789E-12 -3.4501692E-06  1.4053551E-05 -3.0975357E-05  1.9085100E+05 Line 10( 93): nodal depth, y, M, V, p, EI
  1.3950000E+01  4.4843668E-12 -1.6906094E-06  9.6891013E-06 -2.7217303E-05  1.9085100E+05 Line 10( 94): nodal depth, y, M, V, p, EI
  1.4100000E+01  3.6516435E-12 -5.4343885E-07  5.9809423E-06 -2.2224816E-05  1.9085100E+05 Line 10( 95): nodal depth, y, M, V, p, EI
  1.4250000E+01  2.7548527E-12  1.0367333E-07  3.0530904E-06 -1.6813210E-05  1.9085100E+05 Line 10( 96): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.8702842E-12  3.7248827E-07  9.3363919E-07 -1.1446139E-05  1.9085100E+05 Line 10( 97): nodal depth, y, M, V, p, EI
  1.4550000E+01  1.0296295E-12  3.8376509E-07 -3.9872429E-07 -6.3187073E-06  1.9085100E+05 Line 10( 98): nodal depth, y, M, V, p, EI
  1.4700000E+01  2.3421795E-13  2.5287099E-07 -9.8072624E-07 -1.4413187E-06  1.9085100E+05 Line 10( 99): nodal depth, y, M, V, p, EI
  1.4850000E+01 -5.3138184E-13  8.9547215E-08 -8.4290329E-07  3.2789581E-06  1.9085100E+05 Line 10(100): nodal depth, y, M, V, p, EI
  1.5000000E+01 -1.2864246E-12  0.0000000E+00  0.0000000E+00  7.9597524E-06  1.9085100E+05 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  1.5000000E+02  4.5364587E-03  1.7993616E+02  1.5000000E+02 -2.5611775E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
