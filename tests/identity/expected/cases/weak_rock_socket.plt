    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  4.4521898E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  2.9681266E+09  2.9681266E+08  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  5.9362531E+09  2.9681266E+08  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  8.9043797E+09  2.9681266E+08  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  1.1872506E+10  2.9681266E+08  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.4840633E+10  2.9681266E+08  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.7808759E+10  2.9681266E+08  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  2.0776886E+10  2.9681266E+08  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  2.3745012E+10  2.9681266E+08  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  2.6713139E+10  2.9681266E+08  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  2.9681266E+10  2.9681266E+08  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  3.2649392E+10  2.9681266E+08  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  3.5617519E+10  2.9681266E+08  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  3.8585645E+10  2.9681266E+08  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  4.1553772E+10  2.9681266E+08  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  4.4521898E+10  2.9681266E+08  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  4.7490025E+10  2.9681266E+08  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  5.0458152E+10  2.9681266E+08  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  5.3426278E+10  2.9681266E+08  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  5.6394405E+10  2.9681266E+08  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  5.9362531E+10  2.9681266E+08  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  6.2330658E+10  2.9681266E+08  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  6.5298784E+10  2.9681266E+08  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  6.8266911E+10  2.9681266E+08  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  7.1235037E+10  2.9681266E+08  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  7.4203164E+10  2.9681266E+08  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  7.7171291E+10  2.9681266E+08  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  8.0139417E+10  2.9681266E+08  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  8.3107544E+10  2.9681266E+08  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  8.6075670E+10  2.9681266E+08  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  8.9043797E+10  2.9681266E+08  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  9.2011923E+10  2.9681266E+08  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  9.4980050E+10  2.9681266E+08  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  9.7948176E+10  2.9681266E+08  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  1.0091630E+11  2.9681266E+08  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  1.0388443E+11  2.9681266E+08  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  1.0685256E+11  2.9681266E+08  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  1.0982068E+11  2.9681266E+08  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  1.1278881E+11  2.9681266E+08  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  1.1575694E+11  2.9681266E+08  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  1.1872506E+11  2.9681266E+08  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  1.2169319E+11  2.9681266E+08  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  1.2466132E+11  2.9681266E+08  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  1.2762944E+11  2.9681266E+08  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  1.3059757E+11  2.9681266E+08  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  1.3356570E+11  2.9681266E+08  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  1.3653382E+11  2.9681266E+08  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  1.3950195E+11  2.9681266E+08  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.4247007E+11  2.9681266E+08  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.4543820E+11  2.9681266E+08  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.4840633E+11  2.9681266E+08  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.5137445E+11  2.9681266E+08  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.5434258E+11  2.9681266E+08  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.5731071E+11  2.9681266E+08  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.6027883E+11  2.9681266E+08  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.6324696E+11  2.9681266E+08  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.6621509E+11  2.9681266E+08  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.6918321E+11  2.9681266E+08  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.7215134E+11  2.9681266E+08  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.7511947E+11  2.9681266E+08  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.7808759E+11  2.9681266E+08  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.8105572E+11  2.9681266E+08  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.8402385E+11  2.9681266E+08  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.8699197E+11  2.9681266E+08  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.8996010E+11  2.9681266E+08  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.9292823E+11  2.9681266E+08  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.9589635E+11  2.9681266E+08  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.9886448E+11  2.9681266E+08  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  2.0183261E+11  2.9681266E+08  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  2.0480073E+11  2.9681266E+08  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  2.0776886E+11  2.9681266E+08  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  2.1073699E+11  2.9681266E+08  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  2.1370511E+11  2.9681266E+08  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  2.1667324E+11  2.9681266E+08  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  2.1964137E+11  2.9681266E+08  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  2.2260949E+11  2.9681266E+08  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  2.2557762E+11  2.9681266E+08  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  2.2854575E+11  2.9681266E+08  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  2.3151387E+11  2.9681266E+08  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  2.3448200E+11  2.9681266E+08  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  2.3745012E+11  2.9681266E+08  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  2.4041825E+11  2.9681266E+08  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  2.4338638E+11  2.9681266E+08  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  2.4635450E+11  2.9681266E+08  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  2.4932263E+11  2.9681266E+08  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  2.5229076E+11  2.9681266E+08  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  2.5525888E+11  2.9681266E+08  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  2.5822701E+11  2.9681266E+08  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  2.6119514E+11  2.9681266E+08  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  2.6416326E+11  2.9681266E+08  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  2.6713139E+11  2.9681266E+08  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  2.7009952E+11  2.9681266E+08  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  2.7306764E+11  2.9681266E+08  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  2.7603577E+11  2.9681266E+08  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  2.7900390E+11  2.9681266E+08  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  2.8197202E+11  2.9681266E+08  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  2.8494015E+11  2.9681266E+08  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  2.8790828E+11  2.9681266E+08  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  2.9087640E+11  2.9681266E+08  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  2.9384453E+11  2.9681266E+08  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  2.9681266E+11  2.9681266E+08  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  2.9978078E+11  2.9681266E+08  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  3.0274891E+11  2.9681266E+08  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  3.0571704E+11  2.9681266E+08  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  3.0868516E+11  2.9681266E+08  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  3.1165329E+11  2.9681266E+08  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  3.1462142E+11  2.9681266E+08  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  3.1758954E+11  2.9681266E+08  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  3.2055767E+11  2.9681266E+08  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  3.2352580E+11  2.9681266E+08  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  3.2649392E+11  2.9681266E+08  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  3.2946205E+11  2.9681266E+08  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  3.3243017E+11  2.9681266E+08  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  3.3539830E+11  2.9681266E+08  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  3.3836643E+11  2.9681266E+08  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  3.4133455E+11  2.9681266E+08  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  3.4430268E+11  2.9681266E+08  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  3.4727081E+11  2.9681266E+08  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  3.5023893E+11  2.9681266E+08  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  3.5320706E+11  2.9681266E+08  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  3.5617519E+11  2.9681266E+08  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  3.5914331E+11  2.9681266E+08  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  3.6211144E+11  2.9681266E+08  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  3.6507957E+11  2.9681266E+08  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  3.6804769E+11  2.9681266E+08  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  3.7101582E+11  2.9681266E+08  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  3.7398395E+11  2.9681266E+08  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  3.7695207E+11  2.9681266E+08  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  3.7992020E+11  2.9681266E+08  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  3.8288833E+11  2.9681266E+08  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  3.8585645E+11  2.9681266E+08  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  3.8882458E+11  2.9681266E+08  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  3.9179271E+11  2.9681266E+08  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  3.9476083E+11  2.9681266E+08  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  3.9772896E+11  2.9681266E+08  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  4.0069709E+11  2.9681266E+08  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  4.0366521E+11  2.9681266E+08  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  4.0663334E+11  2.9681266E+08  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  4.0960147E+11  2.9681266E+08  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  4.1256959E+11  2.9681266E+08  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  4.1553772E+11  2.9681266E+08  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  4.1850584E+11  2.9681266E+08  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  4.2147397E+11  2.9681266E+08  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  4.2444210E+11  2.9681266E+08  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  4.2741022E+11  2.9681266E+08  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  4.3037835E+11  2.9681266E+08  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  4.3334648E+11  2.9681266E+08  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  4.3631460E+11  2.9681266E+08  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  4.3928273E+11  2.9681266E+08  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  4.4225086E+11  2.9681266E+08  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  4.4521898E+11  2.9681266E+08  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    1                                                                           Line 6 : number of output p-y curves
  1.2000000E+02   17                                                            Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for weak rock
  6.9217936E-04  2.2273144E+04                                                  Line 8( 2): y, p, for weak rock
  2.9823358E-03  3.2089725E+04                                                  Line 8( 3): y, p, for weak rock
  5.2724922E-03  3.7002482E+04                                                  Line 8( 4): y, p, for weak rock
  7.5626486E-03  4.0494435E+04                                                  Line 8( 5): y, p, for weak rock
  9.8528050E-03  4.3263021E+04                                                  Line 8( 6): y, p, for weak rock
  1.2142961E-02  4.5583537E+04                                                  Line 8( 7): y, p, for weak rock
  2.3593743E-02  5.3817817E+04                                                  Line 8( 8): y, p, for weak rock
  3.5044526E-02  5.9413059E+04                                                  Line 8( 9): y, p, for weak rock
  4.6495308E-02  6.3764528E+04                                                  Line 8(10): y, p, for weak rock
  5.7946090E-02  6.7372537E+04                                                  Line 8(11): y, p, for weak rock
  6.9396872E-02  7.0479342E+04                                                  Line 8(12): y, p, for weak rock
  8.0847654E-02  7.3222360E+04                                                  Line 8(13): y, p, for weak rock
  9.2298436E-02  7.5687725E+04                                                  Line 8(14): y, p, for weak rock
  1.0374922E-01  7.7933301E+04                                                  Line 8(15): y, p, for weak rock
  1.1520000E-01  8.0000000E+04                                                  Line 8(16): y, p, for weak rock
  1.4400000E-01  8.0000000E+04                                                  Line 8(17): y, p, for weak rock
    2  401    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  2.9368551E-02 -4.6053861E-04  5.0000000E+04 -0.0000000E+00  2.9681266E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E-01  2.9043384E-02  3.0000000E+04  4.9999668E+04 -1.1064002E+00  2.9681266E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+00  2.8718253E-02  5.9999602E+04  4.9998680E+04 -2.1882239E+00  2.9681266E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+00  2.8393195E-02  8.9998416E+04  4.9997050E+04 -3.2454601E+00  2.9681266E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+00  2.8068246E-02  1.1999606E+05  4.9994793E+04 -4.2781049E+00  2.9681266E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+00  2.7743443E-02  1.4999217E+05  4.9991923E+04 -5.2861615E+00  2.9681266E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+00  2.7418821E-02  1.7998637E+05  4.9988456E+04 -6.2696395E+00  2.9681266E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+00  2.7094418E-02  2.0997831E+05  4.9984407E+04 -7.2285554E+00  2.9681266E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+00  2.6770270E-02  2.3996766E+05  4.9979790E+04 -8.1629322E+00  2.9681266E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+00  2.6446413E-02  2.6995406E+05  4.9974619E+04 -9.0727995E+00  2.9681266E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+00  2.6122883E-02  2.9993720E+05  4.9968910E+04 -9.9581933E+00  2.9681266E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+00  2.5799717E-02  3.2991675E+05  4.9962676E+04 -1.0819156E+01  2.9681266E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+00  2.5476951E-02  3.5989241E+05  4.9955934E+04 -1.1655736E+01  2.9681266E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+00  2.5154621E-02  3.8986387E+05  4.9948697E+04 -1.2467988E+01  2.9681266E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+00  2.4832765E-02  4.1983085E+05  4.9940980E+04 -1.3255973E+01  2.9681266E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+00  2.4511417E-02  4.4979305E+05  4.9932797E+04 -1.4019759E+01  2.9681266E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+00  2.4190615E-02  4.7975020E+05  4.9924163E+04 -1.4759418E+01  2.9681266E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+01  2.3870395E-02  5.0970205E+05  4.9915093E+04 -1.5475030E+01  2.9681266E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+01  2.3550794E-02  5.3964832E+05  4.9905600E+04 -1.6166681E+01  2.9681266E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+01  2.3231847E-02  5.6958877E+05  4.9895700E+04 -1.6834462E+01  2.9681266E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+01  2.2913590E-02  5.9952316E+05  4.9885406E+04 -1.7478469E+01  2.9681266E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+01  2.2596061E-02  6.2945125E+05  4.9874733E+04 -1.8098806E+01  2.9681266E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+01  2.2279295E-02  6.5937283E+05  4.9863695E+04 -1.8695583E+01  2.9681266E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+01  2.1963329E-02  6.8928769E+05  4.9852305E+04 -1.9268914E+01  2.9681266E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+01  2.1648199E-02  7.1919560E+05  4.9840579E+04 -1.9818920E+01  2.9681266E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+01  2.1333942E-02  7.4909638E+05  4.9828529E+04 -2.0345727E+01  2.9681266E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+01  2.1020592E-02  7.7898984E+05  4.9816171E+04 -2.0849468E+01  2.9681266E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+01  2.0708188E-02  8.0887579E+05  4.9803517E+04 -2.1330281E+01  2.9681266E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+01  2.0396765E-02  8.3875406E+05  4.9790581E+04 -2.1788310E+01  2.9681266E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+01  2.0086359E-02  8.6862448E+05  4.9777378E+04 -2.2223705E+01  2.9681266E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+01  1.9777007E-02  8.9848691E+05  4.9763920E+04 -2.2636621E+01  2.9681266E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+01  1.9468744E-02  9.2834119E+05  4.9750221E+04 -2.3027220E+01  2.9681266E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+01  1.9161608E-02  9.5818717E+05  4.9736294E+04 -2.3395667E+01  2.9681266E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+01  1.8855633E-02  9.8802474E+05  4.9722152E+04 -2.3742136E+01  2.9681266E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+01  1.8550857E-02  1.0178538E+06  4.9707810E+04 -2.4066804E+01  2.9681266E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+01  1.8247315E-02  1.0476741E+06  4.9693279E+04 -2.4369857E+01  2.9681266E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+01  1.7945045E-02  1.0774857E+06  4.9678572E+04 -2.4651482E+01  2.9681266E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+01  1.7644081E-02  1.1072884E+06  4.9663703E+04 -2.4911875E+01  2.9681266E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+01  1.7344460E-02  1.1370821E+06  4.9648684E+04 -2.5151237E+01  2.9681266E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+01  1.7046218E-02  1.1668668E+06  4.9633528E+04 -2.5369774E+01  2.9681266E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.6749391E-02  1.1966424E+06  4.9618247E+04 -2.5567699E+01  2.9681266E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+01  1.6454016E-02  1.2264087E+06  4.9602853E+04 -2.5745228E+01  2.9681266E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+01  1.6160129E-02  1.2561658E+06  4.9587359E+04 -2.5902585E+01  2.9681266E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+01  1.5867765E-02  1.2859135E+06  4.9571776E+04 -2.6039998E+01  2.9681266E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+01  1.5576960E-02  1.3156519E+06  4.9556116E+04 -2.6157703E+01  2.9681266E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+01  1.5287752E-02  1.3453809E+06  4.9540392E+04 -2.6255938E+01  2.9681266E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+01  1.5000175E-02  1.3751004E+06  4.9524615E+04 -2.6334950E+01  2.9681266E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+01  1.4714266E-02  1.4048104E+06  4.9508796E+04 -2.6394989E+01  2.9681266E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.4430061E-02  1.4345109E+06  4.9492947E+04 -2.6436311E+01  2.9681266E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+01  1.4147595E-02  1.4642020E+06  4.9477078E+04 -2.6459180E+01  2.9681266E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+01  1.3866906E-02  1.4938834E+06  4.9461201E+04 -2.6463861E+01  2.9681266E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+01  1.3588029E-02  1.5235554E+06  4.9445327E+04 -2.6450630E+01  2.9681266E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+01  1.3310999E-02  1.5532178E+06  4.9429466E+04 -2.6419764E+01  2.9681266E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+01  1.3035853E-02  1.5828708E+06  4.9413628E+04 -2.6371547E+01  2.9681266E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+01  1.2762628E-02  1.6125142E+06  4.9397825E+04 -2.6306269E+01  2.9681266E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+01  1.2491358E-02  1.6421481E+06  4.9382066E+04 -2.6224226E+01  2.9681266E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+01  1.2222079E-02  1.6717727E+06  4.9366361E+04 -2.6125718E+01  2.9681266E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+01  1.1954829E-02  1.7013878E+06  4.9350720E+04 -2.6011051E+01  2.9681266E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+01  1.1689642E-02  1.7309935E+06  4.9335152E+04 -2.5880537E+01  2.9681266E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+01  1.1426554E-02  1.7605900E+06  4.9319668E+04 -2.5734493E+01  2.9681266E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.1165602E-02  1.7901771E+06  4.9304275E+04 -2.5573242E+01  2.9681266E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+01  1.0906821E-02  1.8197551E+06  4.9288984E+04 -2.5397113E+01  2.9681266E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+01  1.0650248E-02  1.8493239E+06  4.9273803E+04 -2.5206438E+01  2.9681266E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+01  1.0395917E-02  1.8788837E+06  4.9258741E+04 -2.5001556E+01  2.9681266E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+01  1.0143865E-02  1.9084344E+06  4.9243806E+04 -2.4782814E+01  2.9681266E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+01  9.8941281E-03  1.9379762E+06  4.9229006E+04 -2.4550559E+01  2.9681266E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+01  9.6467416E-03  1.9675092E+06  4.9214349E+04 -2.4305149E+01  2.9681266E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+01  9.4017415E-03  1.9970334E+06  4.9199843E+04 -2.4046944E+01  2.9681266E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+01  9.1591635E-03  2.0265490E+06  4.9185496E+04 -2.3776310E+01  2.9681266E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+01  8.9190435E-03  2.0560560E+06  4.9171315E+04 -2.3493619E+01  2.9681266E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+01  8.6814172E-03  2.0855546E+06  4.9157307E+04 -2.3199249E+01  2.9681266E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+01  8.4463205E-03  2.1150448E+06  4.9143480E+04 -2.2893583E+01  2.9681266E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+01  8.2137891E-03  2.1445268E+06  4.9129838E+04 -2.2577008E+01  2.9681266E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+01  7.9838588E-03  2.1740006E+06  4.9116390E+04 -2.2249919E+01  2.9681266E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+01  7.7565653E-03  2.2034664E+06  4.9103142E+04 -2.1912714E+01  2.9681266E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+01  7.5319443E-03  2.2329244E+06  4.9090098E+04 -2.1565799E+01  2.9681266E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+01  7.3100317E-03  2.2623746E+06  4.9077265E+04 -2.1209582E+01  2.9681266E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+01  7.0908630E-03  2.2918171E+06  4.9064649E+04 -2.0844480E+01  2.9681266E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+01  6.8744740E-03  2.3212521E+06  4.9052255E+04 -2.0470914E+01  2.9681266E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+01  6.6609005E-03  2.3506798E+06  4.9040086E+04 -2.0089309E+01  2.9681266E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+01  6.4501780E-03  2.3801002E+06  4.9028150E+04 -1.9700098E+01  2.9681266E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+01  6.2423424E-03  2.4095136E+06  4.9016449E+04 -1.9303717E+01  2.9681266E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+01  6.0374292E-03  2.4389200E+06  4.9004987E+04 -1.8900609E+01  2.9681266E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+01  5.8354742E-03  2.4683196E+06  4.8993770E+04 -1.8491223E+01  2.9681266E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+01  5.6365129E-03  2.4977125E+06  4.8982799E+04 -1.8076011E+01  2.9681266E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+01  5.4405811E-03  2.5270989E+06  4.8972080E+04 -1.7655433E+01  2.9681266E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+01  5.2477144E-03  2.5564790E+06  4.8961614E+04 -1.7229952E+01  2.9681266E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+01  5.0579483E-03  2.5858529E+06  4.8951405E+04 -1.6800039E+01  2.9681266E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+01  4.8713187E-03  2.6152207E+06  4.8941456E+04 -1.6366168E+01  2.9681266E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+01  4.6878610E-03  2.6445826E+06  4.8931767E+04 -1.5928820E+01  2.9681266E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+01  4.5076108E-03  2.6739388E+06  4.8922342E+04 -1.5488481E+01  2.9681266E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+01  4.3306039E-03  2.7032894E+06  4.8913182E+04 -1.5045643E+01  2.9681266E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+01  4.1568757E-03  2.7326346E+06  4.8904288E+04 -1.4600801E+01  2.9681266E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+01  3.9864620E-03  2.7619746E+06  4.8895661E+04 -1.4154458E+01  2.9681266E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+01  3.8193981E-03  2.7913094E+06  4.8887303E+04 -1.3707122E+01  2.9681266E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+01  3.6557199E-03  2.8206393E+06  4.8879213E+04 -1.3259305E+01  2.9681266E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+01  3.4954627E-03  2.8499645E+06  4.8871392E+04 -1.2811526E+01  2.9681266E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+01  3.3386622E-03  2.8792850E+06  4.8863839E+04 -1.2364309E+01  2.9681266E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+01  3.1853540E-03  2.9086011E+06  4.8856554E+04 -1.1918183E+01  2.9681266E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+01  3.0355735E-03  2.9379129E+06  4.8849536E+04 -1.1473682E+01  2.9681266E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+01  2.8893564E-03  2.9672205E+06  4.5980916E+04 -9.5505940E+03  2.9681266E+11 Line 10(101): nodal depth, y, M, V, p, EI
  6.0600000E+01  2.7467383E-03  2.9930900E+06  4.0220580E+04 -9.6505281E+03  2.9681266E+11 Line 10(102): nodal depth, y, M, V, p, EI
  6.1200000E+01  2.6077504E-03  3.0154852E+06  3.4402445E+04 -9.7432545E+03  2.9681266E+11 Line 10(103): nodal depth, y, M, V, p, EI
  6.1800000E+01  2.4724199E-03  3.0343729E+06  2.8530879E+04 -9.8286297E+03  2.9681266E+11 Line 10(104): nodal depth, y, M, V, p, EI
  6.2400000E+01  2.3407698E-03  3.0497223E+06  2.2610340E+04 -9.9065027E+03  2.9681266E+11 Line 10(105): nodal depth, y, M, V, p, EI
  6.3000000E+01  2.2128186E-03  3.0615053E+06  1.6645375E+04 -9.9767142E+03  2.9681266E+11 Line 10(106): nodal depth, y, M, V, p, EI
  6.3600000E+01  2.0885807E-03  3.0696967E+06  1.0640632E+04 -1.0039096E+04  2.9681266E+11 Line 10(107): nodal depth, y, M, V, p, EI
  6.4200000E+01  1.9680660E-03  3.0742741E+06  4.6008630E+03 -1.0093467E+04  2.9681266E+11 Line 10(108): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.8512801E-03  3.0752178E+06 -1.4690680E+03 -1.0139636E+04  2.9681266E+11 Line 10(109): nodal depth, y, M, V, p, EI
  6.5400000E+01  1.7382240E-03  3.0725112E+06 -7.5641779E+03 -1.0177396E+04  2.9681266E+11 Line 10(110): nodal depth, y, M, V, p, EI
  6.6000000E+01  1.6288946E-03  3.0661407E+06 -1.3679354E+04 -1.0206523E+04  2.9681266E+11 Line 10(111): nodal depth, y, M, V, p, EI
  6.6600000E+01  1.5232840E-03  3.0560960E+06 -1.9809343E+04 -1.0226773E+04  2.9681266E+11 Line 10(112): nodal depth, y, M, V, p, EI
  6.7200000E+01  1.4213801E-03  3.0423695E+06 -2.5948738E+04 -1.0237878E+04  2.9681266E+11 Line 10(113): nodal depth, y, M, V, p, EI
  6.7800000E+01  1.3231663E-03  3.0249575E+06 -3.2091964E+04 -1.0239543E+04  2.9681266E+11 Line 10(114): nodal depth, y, M, V, p, EI
  6.8400000E+01  1.2286214E-03  3.0038592E+06 -3.8233259E+04 -1.0231441E+04  2.9681266E+11 Line 10(115): nodal depth, y, M, V, p, EI
  6.9000000E+01  1.1377198E-03  2.9790776E+06 -4.4366652E+04 -1.0213203E+04  2.9681266E+11 Line 10(116): nodal depth, y, M, V, p, EI
  6.9600000E+01  1.0504316E-03  2.9506192E+06 -5.0485937E+04 -1.0184414E+04  2.9681266E+11 Line 10(117): nodal depth, y, M, V, p, EI
  7.0200000E+01  9.6672204E-04  2.9184944E+06 -5.6584642E+04 -1.0144602E+04  2.9681266E+11 Line 10(118): nodal depth, y, M, V, p, EI
  7.0800000E+01  8.8655233E-04  2.8827176E+06 -6.2655990E+04 -1.0093223E+04  2.9681266E+11 Line 10(119): nodal depth, y, M, V, p, EI
  7.1400000E+01  8.0987903E-04  2.8433073E+06 -6.8692850E+04 -1.0029644E+04  2.9681266E+11 Line 10(120): nodal depth, y, M, V, p, EI
  7.2000000E+01  7.3665433E-04  2.8002862E+06 -7.4687680E+04 -9.9531240E+03  2.9681266E+11 Line 10(121): nodal depth, y, M, V, p, EI
  7.2600000E+01  6.6682607E-04  2.7536820E+06 -8.0607652E+04 -9.7801157E+03  2.9681266E+11 Line 10(122): nodal depth, y, M, V, p, EI
  7.3200000E+01  6.0033770E-04  2.7035570E+06 -8.6223195E+04 -8.9383614E+03  2.9681266E+11 Line 10(123): nodal depth, y, M, V, p, EI
  7.3800000E+01  5.3712845E-04  2.6502142E+06 -9.1339686E+04 -8.1166077E+03  2.9681266E+11 Line 10(124): nodal depth, y, M, V, p, EI
  7.4400000E+01  4.7713360E-04  2.5939494E+06 -9.5969483E+04 -7.3160486E+03  2.9681266E+11 Line 10(125): nodal depth, y, M, V, p, EI
  7.5000000E+01  4.2028492E-04  2.5350508E+06 -1.0012563E+05 -6.5377655E+03  2.9681266E+11 Line 10(126): nodal depth, y, M, V, p, EI
  7.5600000E+01  3.6651097E-04  2.4737987E+06 -1.0382177E+05 -5.7827286E+03  2.9681266E+11 Line 10(127): nodal depth, y, M, V, p, EI
  7.6200000E+01  3.1573745E-04  2.4104647E+06 -1.0707213E+05 -5.0517993E+03  2.9681266E+11 Line 10(128): nodal depth, y, M, V, p, EI
  7.6800000E+01  2.6788756E-04  2.3453121E+06 -1.0989139E+05 -4.3457315E+03  2.9681266E+11 Line 10(129): nodal depth, y, M, V, p, EI
  7.7400000E+01  2.2288226E-04  2.2785950E+06 -1.1229466E+05 -3.6651749E+03  2.9681266E+11 Line 10(130): nodal depth, y, M, V, p, EI
  7.8000000E+01  1.8064063E-04  2.2105585E+06 -1.1429742E+05 -3.0106772E+03  2.9681266E+11 Line 10(131): nodal depth, y, M, V, p, EI
  7.8600000E+01  1.4108017E-04  2.1414381E+06 -1.1591543E+05 -2.3826873E+03  2.9681266E+11 Line 10(132): nodal depth, y, M, V, p, EI
  7.9200000E+01  1.0411702E-04  2.0714600E+06 -1.1716470E+05 -1.7815579E+03  2.9681266E+11 Line 10(133): nodal depth, y, M, V, p, EI
  7.9800000E+01  6.9666320E-05  2.0008405E+06 -1.1806144E+05 -1.2075496E+03  2.9681266E+11 Line 10(134): nodal depth, y, M, V, p, EI
  8.0400000E+01  3.7642412E-05  1.9297863E+06 -1.1862195E+05 -6.6083345E+02  2.9681266E+11 Line 10(135): nodal depth, y, M, V, p, EI
  8.1000000E+01  7.9591143E-06  1.8584941E+06 -1.1886265E+05 -1.4149537E+02  2.9681266E+11 Line 10(136): nodal depth, y, M, V, p, EI
  8.1600000E+01 -1.9470041E-05  1.7871511E+06 -1.1879996E+05  3.5046074E+02  2.9681266E+11 Line 10(137): nodal depth, y, M, V, p, EI
  8.2200000E+01 -4.4731585E-05  1.7159342E+06 -1.1845029E+05  8.1510889E+02  2.9681266E+11 Line 10(138): nodal depth, y, M, V, p, EI
  8.2800000E+01 -6.7911897E-05  1.6450107E+06 -1.1782998E+05  1.2525972E+03  2.9681266E+11 Line 10(139): nodal depth, y, M, V, p, EI
  8.3400000E+01 -8.9096997E-05  1.5745382E+06 -1.1695525E+05  1.6631439E+03  2.9681266E+11 Line 10(140): nodal depth, y, M, V, p, EI
  8.4000000E+01 -1.0837236E-04  1.5046644E+06 -1.1584220E+05  2.0470335E+03  2.9681266E+11 Line 10(141): nodal depth, y, M, V, p, EI
  8.4600000E+01 -1.2582274E-04  1.4355276E+06 -1.1450671E+05  2.4046123E+03  2.9681266E+11 Line 10(142): nodal depth, y, M, V, p, EI
  8.5200000E+01 -1.4153198E-04  1.3672564E+06 -1.1296444E+05  2.7362850E+03  2.9681266E+11 Line 10(143): nodal depth, y, M, V, p, EI
  8.5800000E+01 -1.5558290E-04  1.2999702E+06 -1.1123080E+05  3.0425101E+03  2.9681266E+11 Line 10(144): nodal depth, y, M, V, p, EI
  8.6400000E+01 -1.6805711E-04  1.2337794E+06 -1.0932091E+05  3.3237961E+03  2.9681266E+11 Line 10(145): nodal depth, y, M, V, p, EI
  8.7000000E+01 -1.7903488E-04  1.1687852E+06 -1.0724956E+05  3.5806975E+03  2.9681266E+11 Line 10(146): nodal depth, y, M, V, p, EI
  8.7600000E+01 -1.8859504E-04  1.1050799E+06 -1.0503121E+05  3.8138109E+03  2.9681266E+11 Line 10(147): nodal depth, y, M, V, p, EI
  8.8200000E+01 -1.9681487E-04  1.0427477E+06 -1.0267993E+05  4.0237707E+03  2.9681266E+11 Line 10(148): nodal depth, y, M, V, p, EI
  8.8800000E+01 -2.0376997E-04  9.8186403E+05 -1.0020943E+05  4.2112460E+03  2.9681266E+11 Line 10(149): nodal depth, y, M, V, p, EI
  8.9400000E+01 -2.0953417E-04  9.2249640E+05 -9.7632973E+04  4.3769361E+03  2.9681266E+11 Line 10(150): nodal depth, y, M, V, p, EI
  9.0000000E+01 -2.1417949E-04  8.6470446E+05 -9.4963422E+04  4.5215671E+03  2.9681266E+11 Line 10(151): nodal depth, y, M, V, p, EI
  9.0600000E+01 -2.1777603E-04  8.0854029E+05 -9.2213185E+04  4.6458886E+03  2.9681266E+11 Line 10(152): nodal depth, y, M, V, p, EI
  9.1200000E+01 -2.2039190E-04  7.5404864E+05 -8.9394218E+04  4.7506698E+03  2.9681266E+11 Line 10(153): nodal depth, y, M, V, p, EI
  9.1800000E+01 -2.2209319E-04  7.0126723E+05 -8.6518008E+04  4.8366961E+03  2.9681266E+11 Line 10(154): nodal depth, y, M, V, p, EI
  9.2400000E+01 -2.2294392E-04  6.5022703E+05 -8.3595569E+04  4.9047663E+03  2.9681266E+11 Line 10(155): nodal depth, y, M, V, p, EI
  9.3000000E+01 -2.2300600E-04  6.0095255E+05 -8.0637433E+04  4.9556890E+03  2.9681266E+11 Line 10(156): nodal depth, y, M, V, p, EI
  9.3600000E+01 -2.2233920E-04  5.5346211E+05 -7.7653642E+04  4.9902798E+03  2.9681266E+11 Line 10(157): nodal depth, y, M, V, p, EI
  9.4200000E+01 -2.2100111E-04  5.0776818E+05 -7.4653750E+04  5.0093585E+03  2.9681266E+11 Line 10(158): nodal depth, y, M, V, p, EI
  9.4800000E+01 -2.1904715E-04  4.6387761E+05 -7.1646819E+04  5.0137459E+03  2.9681266E+11 Line 10(159): nodal depth, y, M, V, p, EI
  9.5400000E+01 -2.1653057E-04  4.2179199E+05 -6.8641417E+04  5.0042620E+03  2.9681266E+11 Line 10(160): nodal depth, y, M, V, p, EI
  9.6000000E+01 -2.1350239E-04  3.8150791E+05 -6.5645621E+04  4.9817225E+03  2.9681266E+11 Line 10(161): nodal depth, y, M, V, p, EI
  9.6600000E+01 -2.1001149E-04  3.4301725E+05 -6.2667023E+04  4.9469374E+03  2.9681266E+11 Line 10(162): nodal depth, y, M, V, p, EI
  9.7200000E+01 -2.0610456E-04  3.0630748E+05 -5.9712730E+04  4.9007083E+03  2.9681266E+11 Line 10(163): nodal depth, y, M, V, p, EI
  9.7800000E+01 -2.0182610E-04  2.7136197E+05 -5.6789369E+04  4.8438264E+03  2.9681266E+11 Line 10(164): nodal depth, y, M, V, p, EI
  9.8400000E+01 -1.9721851E-04  2.3816024E+05 -5.3903100E+04  4.7770706E+03  2.9681266E+11 Line 10(165): nodal depth, y, M, V, p, EI
  9.9000000E+01 -1.9232207E-04  2.0667825E+05 -5.1059617E+04  4.7012060E+03  2.9681266E+11 Line 10(166): nodal depth, y, M, V, p, EI
  9.9600000E+01 -1.8717494E-04  1.7688870E+05 -4.8264161E+04  4.6169819E+03  2.9681266E+11 Line 10(167): nodal depth, y, M, V, p, EI
  1.0020000E+02 -1.8181327E-04  1.4876126E+05 -4.5521527E+04  4.5251302E+03  2.9681266E+11 Line 10(168): nodal depth, y, M, V, p, EI
  1.0080000E+02 -1.7627117E-04  1.2226287E+05 -4.2836079E+04  4.4263649E+03  2.9681266E+11 Line 10(169): nodal depth, y, M, V, p, EI
  1.0140000E+02 -1.7058077E-04  9.7357966E+04 -4.0211755E+04  4.3213796E+03  2.9681266E+11 Line 10(170): nodal depth, y, M, V, p, EI
  1.0200000E+02 -1.6477230E-04  7.4008761E+04 -3.7652087E+04  4.2108476E+03  2.9681266E+11 Line 10(171): nodal depth, y, M, V, p, EI
  1.0260000E+02 -1.5887406E-04  5.2175461E+04 -3.5160207E+04  4.0954201E+03  2.9681266E+11 Line 10(172): nodal depth, y, M, V, p, EI
  1.0320000E+02 -1.5291253E-04  3.1816513E+04 -3.2738863E+04  3.9757259E+03  2.9681266E+11 Line 10(173): nodal depth, y, M, V, p, EI
  1.0380000E+02 -1.4691242E-04  1.2888826E+04 -3.0390434E+04  3.8523701E+03  2.9681266E+11 Line 10(174): nodal depth, y, M, V, p, EI
  1.0440000E+02 -1.4089667E-04 -4.6520084E+03 -2.8116943E+04  3.7259343E+03  2.9681266E+11 Line 10(175): nodal depth, y, M, V, p, EI
  1.0500000E+02 -1.3488657E-04 -2.0851506E+04 -2.5920070E+04  3.5969752E+03  2.9681266E+11 Line 10(176): nodal depth, y, M, V, p, EI
  1.0560000E+02 -1.2890176E-04 -3.5756092E+04 -2.3801170E+04  3.4660250E+03  2.9681266E+11 Line 10(177): nodal depth, y, M, V, p, EI
  1.0620000E+02 -1.2296031E-04 -4.9412910E+04 -2.1761285E+04  3.3335907E+03  2.9681266E+11 Line 10(178): nodal depth, y, M, V, p, EI
  1.0680000E+02 -1.1707880E-04 -6.1869635E+04 -1.9801162E+04  3.2001538E+03  2.9681266E+11 Line 10(179): nodal depth, y, M, V, p, EI
  1.0740000E+02 -1.1127233E-04 -7.3174304E+04 -1.7921265E+04  3.0661708E+03  2.9681266E+11 Line 10(180): nodal depth, y, M, V, p, EI
  1.0800000E+02 -1.0555461E-04 -8.3375152E+04 -1.6121792E+04  2.9320724E+03  2.9681266E+11 Line 10(181): nodal depth, y, M, V, p, EI
  1.0860000E+02 -9.9938010E-05 -9.2520454E+04 -1.4402691E+04  2.7982643E+03  2.9681266E+11 Line 10(182): nodal depth, y, M, V, p, EI
  1.0920000E+02 -9.4433632E-05 -1.0065838E+05 -1.2763673E+04  2.6651269E+03  2.9681266E+11 Line 10(183): nodal depth, y, M, V, p, EI
  1.0980000E+02 -8.9051340E-05 -1.0783686E+05 -1.1204230E+04  2.5330159E+03  2.9681266E+11 Line 10(184): nodal depth, y, M, V, p, EI
  1.1040000E+02 -8.3799842E-05 -1.1410346E+05 -9.7236469E+03  2.4022621E+03  2.9681266E+11 Line 10(185): nodal depth, y, M, V, p, EI
  1.1100000E+02 -7.8686739E-05 -1.1950524E+05 -8.3210166E+03  2.2731725E+03  2.9681266E+11 Line 10(186): nodal depth, y, M, V, p, EI
  1.1160000E+02 -7.3718582E-05 -1.2408868E+05 -6.9952559E+03  2.1460298E+03  2.9681266E+11 Line 10(187): nodal depth, y, M, V, p, EI
  1.1220000E+02 -6.8900931E-05 -1.2789955E+05 -5.7451187E+03  2.0210940E+03  2.9681266E+11 Line 10(188): nodal depth, y, M, V, p, EI
  1.1280000E+02 -6.4238407E-05 -1.3098282E+05 -4.5692100E+03  1.8986018E+03  2.9681266E+11 Line 10(189): nodal depth, y, M, V, p, EI
  1.1340000E+02 -5.9734750E-05 -1.3338260E+05 -3.4659990E+03  1.7787681E+03  2.9681266E+11 Line 10(190): nodal depth, y, M, V, p, EI
  1.1400000E+02 -5.5392872E-05 -1.3514202E+05 -2.4338327E+03  1.6617861E+03  2.9681266E+11 Line 10(191): nodal depth, y, M, V, p, EI
  1.1460000E+02 -5.1214905E-05 -1.3630320E+05 -1.4709484E+03  1.5478282E+03  2.9681266E+11 Line 10(192): nodal depth, y, M, V, p, EI
  1.1520000E+02 -4.7202258E-05 -1.3690716E+05 -5.7548599E+02  1.4370465E+03  2.9681266E+11 Line 10(193): nodal depth, y, M, V, p, EI
  1.1580000E+02 -4.3355665E-05 -1.3699378E+05  2.5450008E+02  1.3295737E+03  2.9681266E+11 Line 10(194): nodal depth, y, M, V, p, EI
  1.1640000E+02 -3.9675229E-05 -1.3660176E+05  1.0210293E+03  1.2255237E+03  2.9681266E+11 Line 10(195): nodal depth, y, M, V, p, EI
  1.1700000E+02 -3.6160475E-05 -1.3576854E+05  1.7261842E+03  1.1249926E+03  2.9681266E+11 Line 10(196): nodal depth, y, M, V, p, EI
  1.1760000E+02 -3.2810394E-05 -1.3453034E+05  2.3720997E+03  1.0280590E+03  2.9681266E+11 Line 10(197): nodal depth, y, M, V, p, EI
  1.1820000E+02 -2.9623482E-05 -1.3292202E+05  2.9609530E+03  9.3478543E+02  2.9681266E+11 Line 10(198): nodal depth, y, M, V, p, EI
  1.1880000E+02 -2.6597790E-05 -1.3097719E+05  3.4949542E+03  8.4521865E+02  2.9681266E+11 Line 10(199): nodal depth, y, M, V, p, EI
  1.1940000E+02 -2.3730958E-05 -1.2872808E+05  3.9763370E+03  7.5939065E+02  2.9681266E+11 Line 10(200): nodal depth, y, M, V, p, EI
  1.2000000E+02 -2.1020258E-05 -1.2620559E+05  4.4073500E+03  6.7731944E+02  2.9681266E+11 Line 10(201): nodal depth, y, M, V, p, EI
  1.2060000E+02 -1.8462632E-05 -1.2343926E+05  4.7902488E+03  5.9900984E+02  2.9681266E+11 Line 10(202): nodal depth, y, M, V, p, EI
  1.2120000E+02 -1.6054724E-05 -1.2045729E+05  5.1272881E+03  5.2445430E+02  2.9681266E+11 Line 10(203): nodal depth, y, M, V, p, EI
  1.2180000E+02 -1.3792916E-05 -1.1728651E+05  5.4207145E+03  4.5363368E+02  2.9681266E+11 Line 10(204): nodal depth, y, M, V, p, EI
  1.2240000E+02 -1.1673364E-05 -1.1395243E+05  5.6727600E+03  3.8651804E+02  2.9681266E+11 Line 10(205): nodal depth, y, M, V, p, EI
  1.2300000E+02 -9.6920226E-06 -1.1047920E+05  5.8856356E+03  3.2306742E+02  2.9681266E+11 Line 10(206): nodal depth, y, M, V, p, EI
  1.2360000E+02 -7.8446803E-06 -1.0688967E+05  6.0615256E+03  2.6323261E+02  2.9681266E+11 Line 10(207): nodal depth, y, M, V, p, EI
  1.2420000E+02 -6.1269831E-06 -1.0320537E+05  6.2025822E+03  2.0695587E+02  2.9681266E+11 Line 10(208): nodal depth, y, M, V, p, EI
  1.2480000E+02 -4.5344621E-06 -9.9446570E+04  6.3109204E+03  1.5417171E+02  2.9681266E+11 Line 10(209): nodal depth, y, M, V, p, EI
  1.2540000E+02 -3.0625586E-06 -9.5632267E+04  6.3886142E+03  1.0480756E+02  2.9681266E+11 Line 10(210): nodal depth, y, M, V, p, EI
  1.2600000E+02 -1.7066462E-06 -9.1780233E+04  6.4376918E+03  5.8784479E+01  2.9681266E+11 Line 10(211): nodal depth, y, M, V, p, EI
  1.2660000E+02 -4.6205268E-07 -8.7907037E+04  6.4601325E+03  1.6017826E+01  2.9681266E+11 Line 10(212): nodal depth, y, M, V, p, EI
  1.2720000E+02  6.7591956E-07 -8.4028074E+04  6.4578633E+03 -2.3582082E+01  2.9681266E+11 Line 10(213): nodal depth, y, M, V, p, EI
  1.2780000E+02  1.7119753E-06 -8.0157601E+04  6.4327558E+03 -6.0109355E+01  2.9681266E+11 Line 10(214): nodal depth, y, M, V, p, EI
  1.2840000E+02  2.6508090E-06 -7.6308767E+04  6.3866244E+03 -9.3661917E+01  2.9681266E+11 Line 10(215): nodal depth, y, M, V, p, EI
  1.2900000E+02  3.4970888E-06 -7.2493651E+04  6.3212236E+03 -1.2434094E+02  2.9681266E+11 Line 10(216): nodal depth, y, M, V, p, EI
  1.2960000E+02  4.2554421E-06 -6.8723299E+04  6.2382462E+03 -1.5225026E+02  2.9681266E+11 Line 10(217): nodal depth, y, M, V, p, EI
  1.3020000E+02  4.9304418E-06 -6.5007756E+04  6.1393224E+03 -1.7749591E+02  2.9681266E+11 Line 10(218): nodal depth, y, M, V, p, EI
  1.3080000E+02  5.5265945E-06 -6.1356112E+04  6.0260179E+03 -2.0018553E+02  2.9681266E+11 Line 10(219): nodal depth, y, M, V, p, EI
  1.3140000E+02  6.0483292E-06 -5.7776534E+04  5.8998339E+03 -2.2042800E+02  2.9681266E+11 Line 10(220): nodal depth, y, M, V, p, EI
  1.3200000E+02  6.4999876E-06 -5.4276311E+04  5.7622056E+03 -2.3833288E+02  2.9681266E+11 Line 10(221): nodal depth, y, M, V, p, EI
  1.3260000E+02  6.8858150E-06 -5.0861888E+04  5.6145027E+03 -2.5401006E+02  2.9681266E+11 Line 10(222): nodal depth, y, M, V, p, EI
  1.3320000E+02  7.2099526E-06 -4.7538908E+04  5.4580289E+03 -2.6756935E+02  2.9681266E+11 Line 10(223): nodal depth, y, M, V, p, EI
  1.3380000E+02  7.4764310E-06 -4.4312253E+04  5.2940221E+03 -2.7912009E+02  2.9681266E+11 Line 10(224): nodal depth, y, M, V, p, EI
  1.3440000E+02  7.6891637E-06 -4.1186081E+04  5.1236548E+03 -2.8877081E+02  2.9681266E+11 Line 10(225): nodal depth, y, M, V, p, EI
  1.3500000E+02  7.8519423E-06 -3.8163867E+04  4.9480349E+03 -2.9662893E+02  2.9681266E+11 Line 10(226): nodal depth, y, M, V, p, EI
  1.3560000E+02  7.9684325E-06 -3.5248439E+04  4.7682061E+03 -3.0280044E+02  2.9681266E+11 Line 10(227): nodal depth, y, M, V, p, EI
  1.3620000E+02  8.0421704E-06 -3.2442020E+04  4.5851491E+03 -3.0738962E+02  2.9681266E+11 Line 10(228): nodal depth, y, M, V, p, EI
  1.3680000E+02  8.0765597E-06 -2.9746261E+04  4.3997825E+03 -3.1049885E+02  2.9681266E+11 Line 10(229): nodal depth, y, M, V, p, EI
  1.3740000E+02  8.0748703E-06 -2.7162281E+04  4.2129644E+03 -3.1222832E+02  2.9681266E+11 Line 10(230): nodal depth, y, M, V, p, EI
  1.3800000E+02  8.0402361E-06 -2.4690703E+04  4.0254931E+03 -3.1267585E+02  2.9681266E+11 Line 10(231): nodal depth, y, M, V, p, EI
  1.3860000E+02  7.9756548E-06 -2.2331689E+04  3.8381093E+03 -3.1193672E+02  2.9681266E+11 Line 10(232): nodal depth, y, M, V, p, EI
  1.3920000E+02  7.8839878E-06 -2.0084972E+04  3.6514973E+03 -3.1010352E+02  2.9681266E+11 Line 10(233): nodal depth, y, M, V, p, EI
  1.3980000E+02  7.7679600E-06 -1.7949892E+04  3.4662864E+03 -3.0726597E+02  2.9681266E+11 Line 10(234): nodal depth, y, M, V, p, EI
  1.4040000E+02  7.6301610E-06 -1.5925428E+04  3.2830534E+03 -3.0351085E+02  2.9681266E+11 Line 10(235): nodal depth, y, M, V, p, EI
  1.4100000E+02  7.4730462E-06 -1.4010228E+04  3.1023236E+03 -2.9892185E+02  2.9681266E+11 Line 10(236): nodal depth, y, M, V, p, EI
  1.4160000E+02  7.2989387E-06 -1.2202640E+04  2.9245732E+03 -2.9357953E+02  2.9681266E+11 Line 10(237): nodal depth, y, M, V, p, EI
  1.4220000E+02  7.1100307E-06 -1.0500741E+04  2.7502309E+03 -2.8756124E+02  2.9681266E+11 Line 10(238): nodal depth, y, M, V, p, EI
  1.4280000E+02  6.9083866E-06 -8.9023630E+03  2.5796802E+03 -2.8094105E+02  2.9681266E+11 Line 10(239): nodal depth, y, M, V, p, EI
  1.4340000E+02  6.6959449E-06 -7.4051243E+03  2.4132610E+03 -2.7378975E+02  2.9681266E+11 Line 10(240): nodal depth, y, M, V, p, EI
  1.4400000E+02  6.4745216E-06 -6.0064498E+03  2.2512716E+03 -2.6617478E+02  2.9681266E+11 Line 10(241): nodal depth, y, M, V, p, EI
  1.4460000E+02  6.2458131E-06 -4.7035983E+03  2.0939711E+03 -2.5816028E+02  2.9681266E+11 Line 10(242): nodal depth, y, M, V, p, EI
  1.4520000E+02  6.0113998E-06 -3.4936845E+03  1.9415809E+03 -2.4980706E+02  2.9681266E+11 Line 10(243): nodal depth, y, M, V, p, EI
  1.4580000E+02  5.7727490E-06 -2.3737012E+03  1.7942870E+03 -2.4117262E+02  2.9681266E+11 Line 10(244): nodal depth, y, M, V, p, EI
  1.4640000E+02  5.5312191E-06 -1.3405401E+03  1.6522419E+03 -2.3231120E+02  2.9681266E+11 Line 10(245): nodal depth, y, M, V, p, EI
  1.4700000E+02  5.2880634E-06 -3.9101095E+02  1.5155664E+03 -2.2327379E+02  2.9681266E+11 Line 10(246): nodal depth, y, M, V, p, EI
  1.4760000E+02  5.0444334E-06  4.7813959E+02  1.3843518E+03 -2.1410817E+02  2.9681266E+11 Line 10(247): nodal depth, y, M, V, p, EI
  1.4820000E+02  4.8013833E-06  1.2702112E+03  1.2586616E+03 -2.0485902E+02  2.9681266E+11 Line 10(248): nodal depth, y, M, V, p, EI
  1.4880000E+02  4.5598738E-06  1.9885335E+03  1.1385335E+03 -1.9556792E+02  2.9681266E+11 Line 10(249): nodal depth, y, M, V, p, EI
  1.4940000E+02  4.3207762E-06  2.6364514E+03  1.0239811E+03 -1.8627346E+02  2.9681266E+11 Line 10(250): nodal depth, y, M, V, p, EI
  1.5000000E+02  4.0848763E-06  3.2173109E+03  9.1499570E+02 -1.7701131E+02  2.9681266E+11 Line 10(251): nodal depth, y, M, V, p, EI
  1.5060000E+02  3.8528787E-06  3.7344463E+03  8.1154802E+02 -1.6781427E+02  2.9681266E+11 Line 10(252): nodal depth, y, M, V, p, EI
  1.5120000E+02  3.6254105E-06  4.1911685E+03  7.1359002E+02 -1.5871242E+02  2.9681266E+11 Line 10(253): nodal depth, y, M, V, p, EI
  1.5180000E+02  3.4030257E-06  4.5907543E+03  6.2105635E+02 -1.4973313E+02  2.9681266E+11 Line 10(254): nodal depth, y, M, V, p, EI
  1.5240000E+02  3.1862090E-06  4.9364361E+03  5.3386604E+02 -1.4090124E+02  2.9681266E+11 Line 10(255): nodal depth, y, M, V, p, EI
  1.5300000E+02  2.9753796E-06  5.2313935E+03  4.5192394E+02 -1.3223910E+02  2.9681266E+11 Line 10(256): nodal depth, y, M, V, p, EI
  1.5360000E+02  2.7708953E-06  5.4787449E+03  3.7512221E+02 -1.2376666E+02  2.9681266E+11 Line 10(257): nodal depth, y, M, V, p, EI
  1.5420000E+02  2.5730562E-06  5.6815402E+03  3.0334172E+02 -1.1550163E+02  2.9681266E+11 Line 10(258): nodal depth, y, M, V, p, EI
  1.5480000E+02  2.3821080E-06  5.8427549E+03  2.3645337E+02 -1.0745954E+02  2.9681266E+11 Line 10(259): nodal depth, y, M, V, p, EI
  1.5540000E+02  2.1982465E-06  5.9652842E+03  1.7431936E+02 -9.9653840E+01  2.9681266E+11 Line 10(260): nodal depth, y, M, V, p, EI
  1.5600000E+02  2.0216202E-06  6.0519382E+03  1.1679440E+02 -9.2096029E+01  2.9681266E+11 Line 10(261): nodal depth, y, M, V, p, EI
  1.5660000E+02  1.8523341E-06  6.1054375E+03  6.3726868E+01 -8.4795740E+01  2.9681266E+11 Line 10(262): nodal depth, y, M, V, p, EI
  1.5720000E+02  1.6904533E-06  6.1284104E+03  1.4959890E+01 -7.7760853E+01  2.9681266E+11 Line 10(263): nodal depth, y, M, V, p, EI
  1.5780000E+02  1.5360056E-06  6.1233894E+03 -2.9667644E+01 -7.0997591E+01  2.9681266E+11 Line 10(264): nodal depth, y, M, V, p, EI
  1.5840000E+02  1.3889848E-06  6.0928092E+03 -7.0320109E+01 -6.4510628E+01  2.9681266E+11 Line 10(265): nodal depth, y, M, V, p, EI
  1.5900000E+02  1.2493539E-06  6.0390053E+03 -1.0716425E+02 -5.8303183E+01  2.9681266E+11 Line 10(266): nodal depth, y, M, V, p, EI
  1.5960000E+02  1.1170477E-06  5.9642121E+03 -1.4036834E+02 -5.2377123E+01  2.9681266E+11 Line 10(267): nodal depth, y, M, V, p, EI
  1.6020000E+02  9.9197530E-07  5.8705632E+03 -1.7010140E+02 -4.6733059E+01  2.9681266E+11 Line 10(268): nodal depth, y, M, V, p, EI
  1.6080000E+02  8.7402328E-07  5.7600905E+03 -1.9653245E+02 -4.1370435E+01  2.9681266E+11 Line 10(269): nodal depth, y, M, V, p, EI
  1.6140000E+02  7.6305759E-07  5.6347243E+03 -2.1982987E+02 -3.6287628E+01  2.9681266E+11 Line 10(270): nodal depth, y, M, V, p, EI
  1.6200000E+02  6.5892618E-07  5.4962946E+03 -2.4016076E+02 -3.1482029E+01  2.9681266E+11 Line 10(271): nodal depth, y, M, V, p, EI
  1.6260000E+02  5.6146115E-07  5.3465314E+03 -2.5769041E+02 -2.6950135E+01  2.9681266E+11 Line 10(272): nodal depth, y, M, V, p, EI
  1.6320000E+02  4.7048086E-07  5.1870661E+03 -2.7258174E+02 -2.2687632E+01  2.9681266E+11 Line 10(273): nodal depth, y, M, V, p, EI
  1.6380000E+02  3.8579188E-07  5.0194333E+03 -2.8499487E+02 -1.8689473E+01  2.9681266E+11 Line 10(274): nodal depth, y, M, V, p, EI
  1.6440000E+02  3.0719091E-07  4.8450723E+03 -2.9508670E+02 -1.4949958E+01  2.9681266E+11 Line 10(275): nodal depth, y, M, V, p, EI
  1.6500000E+02  2.3446646E-07  4.6653293E+03 -3.0301053E+02 -1.1462805E+01  2.9681266E+11 Line 10(276): nodal depth, y, M, V, p, EI
  1.6560000E+02  1.6740053E-07  4.4814596E+03 -3.0891574E+02 -8.2212258E+00  2.9681266E+11 Line 10(277): nodal depth, y, M, V, p, EI
  1.6620000E+02  1.0577009E-07  4.2946304E+03 -3.1294751E+02 -5.2179911E+00  2.9681266E+11 Line 10(278): nodal depth, y, M, V, p, EI
  1.6680000E+02  4.9348553E-08  4.1059226E+03 -3.1524655E+02 -2.4454950E+00  2.9681266E+11 Line 10(279): nodal depth, y, M, V, p, EI
  1.6740000E+02 -2.0929664E-09  3.9163345E+03 -3.1594895E+02  1.0418321E-01  2.9681266E+11 Line 10(280): nodal depth, y, M, V, p, EI
  1.6800000E+02 -4.8784418E-08  3.7267839E+03 -3.1518592E+02  2.4392209E+00  2.9681266E+11 Line 10(281): nodal depth, y, M, V, p, EI
  1.6860000E+02 -9.0955704E-08  3.5381114E+03 -3.1308982E+02  4.5477852E+00  2.9681266E+11 Line 10(282): nodal depth, y, M, V, p, EI
  1.6920000E+02 -1.2883566E-07  3.3510761E+03 -3.0979295E+02  6.4417831E+00  2.9681266E+11 Line 10(283): nodal depth, y, M, V, p, EI
  1.6980000E+02 -1.6265115E-07  3.1663599E+03 -3.0542065E+02  8.1325574E+00  2.9681266E+11 Line 10(284): nodal depth, y, M, V, p, EI
  1.7040000E+02 -1.9262620E-07  2.9845713E+03 -3.0009149E+02  9.6313099E+00  2.9681266E+11 Line 10(285): nodal depth, y, M, V, p, EI
  1.7100000E+02 -2.1898130E-07  2.8062501E+03 -2.9391738E+02  1.0949065E+01  2.9681266E+11 Line 10(286): nodal depth, y, M, V, p, EI
  1.7160000E+02 -2.4193275E-07  2.6318705E+03 -2.8700367E+02  1.2096637E+01  2.9681266E+11 Line 10(287): nodal depth, y, M, V, p, EI
  1.7220000E+02 -2.6169203E-07  2.4618457E+03 -2.7944929E+02  1.3084601E+01  2.9681266E+11 Line 10(288): nodal depth, y, M, V, p, EI
  1.7280000E+02 -2.7846537E-07  2.2965313E+03 -2.7134693E+02  1.3923269E+01  2.9681266E+11 Line 10(289): nodal depth, y, M, V, p, EI
  1.7340000E+02 -2.9245329E-07  2.1362294E+03 -2.6278315E+02  1.4622664E+01  2.9681266E+11 Line 10(290): nodal depth, y, M, V, p, EI
  1.7400000E+02 -3.0385020E-07  1.9811915E+03 -2.5383860E+02  1.5192510E+01  2.9681266E+11 Line 10(291): nodal depth, y, M, V, p, EI
  1.7460000E+02 -3.1284415E-07  1.8316230E+03 -2.4458819E+02  1.5642207E+01  2.9681266E+11 Line 10(292): nodal depth, y, M, V, p, EI
  1.7520000E+02 -3.1961654E-07  1.6876857E+03 -2.3510128E+02  1.5980827E+01  2.9681266E+11 Line 10(293): nodal depth, y, M, V, p, EI
  1.7580000E+02 -3.2434197E-07  1.5495015E+03 -2.2544190E+02  1.6217099E+01  2.9681266E+11 Line 10(294): nodal depth, y, M, V, p, EI
  1.7640000E+02 -3.2718803E-07  1.4171554E+03 -2.1566895E+02  1.6359402E+01  2.9681266E+11 Line 10(295): nodal depth, y, M, V, p, EI
  1.7700000E+02 -3.2831524E-07  1.2906988E+03 -2.0583640E+02  1.6415762E+01  2.9681266E+11 Line 10(296): nodal depth, y, M, V, p, EI
  1.7760000E+02 -3.2787698E-07  1.1701518E+03 -1.9599352E+02  1.6393849E+01  2.9681266E+11 Line 10(297): nodal depth, y, M, V, p, EI
  1.7820000E+02 -3.2601946E-07  1.0555065E+03 -1.8618507E+02  1.6300973E+01  2.9681266E+11 Line 10(298): nodal depth, y, M, V, p, EI
  1.7880000E+02 -3.2288173E-07  9.4672967E+02 -1.7645155E+02  1.6144087E+01  2.9681266E+11 Line 10(299): nodal depth, y, M, V, p, EI
  1.7940000E+02 -3.1859573E-07  8.4376468E+02 -1.6682939E+02  1.5929786E+01  2.9681266E+11 Line 10(300): nodal depth, y, M, V, p, EI
  1.8000000E+02 -3.1328633E-07  7.4653441E+02 -1.5735116E+02  1.5664316E+01  2.9681266E+11 Line 10(301): nodal depth, y, M, V, p, EI
  1.8060000E+02 -3.0707147E-07  6.5494329E+02 -1.4804579E+02  1.5353574E+01  2.9681266E+11 Line 10(302): nodal depth, y, M, V, p, EI
  1.8120000E+02 -3.0006224E-07  5.6887946E+02 -1.3893879E+02  1.5003112E+01  2.9681266E+11 Line 10(303): nodal depth, y, M, V, p, EI
  1.8180000E+02 -2.9236303E-07  4.8821675E+02 -1.3005241E+02  1.4618151E+01  2.9681266E+11 Line 10(304): nodal depth, y, M, V, p, EI
  1.8240000E+02 -2.8407166E-07  4.1281657E+02 -1.2140589E+02  1.4203583E+01  2.9681266E+11 Line 10(305): nodal depth, y, M, V, p, EI
  1.8300000E+02 -2.7527959E-07  3.4252968E+02 -1.1301562E+02  1.3763980E+01  2.9681266E+11 Line 10(306): nodal depth, y, M, V, p, EI
  1.8360000E+02 -2.6607208E-07  2.7719783E+02 -1.0489534E+02  1.3303604E+01  2.9681266E+11 Line 10(307): nodal depth, y, M, V, p, EI
  1.8420000E+02 -2.5652835E-07  2.1665527E+02 -9.7056337E+01  1.2826417E+01  2.9681266E+11 Line 10(308): nodal depth, y, M, V, p, EI
  1.8480000E+02 -2.4672185E-07  1.6073022E+02 -8.9507584E+01  1.2336092E+01  2.9681266E+11 Line 10(309): nodal depth, y, M, V, p, EI
  1.8540000E+02 -2.3672039E-07  1.0924617E+02 -8.2255950E+01  1.1836020E+01  2.9681266E+11 Line 10(310): nodal depth, y, M, V, p, EI
  1.8600000E+02 -2.2658644E-07  6.2023083E+01 -7.5306348E+01  1.1329322E+01  2.9681266E+11 Line 10(311): nodal depth, y, M, V, p, EI
  1.8660000E+02 -2.1637726E-07  1.8878553E+01 -6.8661892E+01  1.0818863E+01  2.9681266E+11 Line 10(312): nodal depth, y, M, V, p, EI
  1.8720000E+02 -2.0614518E-07 -2.0371187E+01 -6.2324056E+01  1.0307259E+01  2.9681266E+11 Line 10(313): nodal depth, y, M, V, p, EI
  1.8780000E+02 -1.9593781E-07 -5.5910314E+01 -5.6292811E+01  9.7968904E+00  2.9681266E+11 Line 10(314): nodal depth, y, M, V, p, EI
  1.8840000E+02 -1.8579825E-07 -8.7922560E+01 -5.0566770E+01  9.2899125E+00  2.9681266E+11 Line 10(315): nodal depth, y, M, V, p, EI
  1.8900000E+02 -1.7576533E-07 -1.1659044E+02 -4.5143316E+01  8.7882666E+00  2.9681266E+11 Line 10(316): nodal depth, y, M, V, p, EI
  1.8960000E+02 -1.6587382E-07 -1.4209454E+02 -4.0018729E+01  8.2936912E+00  2.9681266E+11 Line 10(317): nodal depth, y, M, V, p, EI
  1.9020000E+02 -1.5615466E-07 -1.6461291E+02 -3.5188302E+01  7.8077331E+00  2.9681266E+11 Line 10(318): nodal depth, y, M, V, p, EI
  1.9080000E+02 -1.4663516E-07 -1.8432050E+02 -3.0646454E+01  7.3317578E+00  2.9681266E+11 Line 10(319): nodal depth, y, M, V, p, EI
  1.9140000E+02 -1.3733921E-07 -2.0138866E+02 -2.6386839E+01  6.8669605E+00  2.9681266E+11 Line 10(320): nodal depth, y, M, V, p, EI
  1.9200000E+02 -1.2828752E-07 -2.1598471E+02 -2.2402438E+01  6.4143762E+00  2.9681266E+11 Line 10(321): nodal depth, y, M, V, p, EI
  1.9260000E+02 -1.1949781E-07 -2.2827158E+02 -1.8685658E+01  5.9748903E+00  2.9681266E+11 Line 10(322): nodal depth, y, M, V, p, EI
  1.9320000E+02 -1.1098495E-07 -2.3840750E+02 -1.5228416E+01  5.5492476E+00  2.9681266E+11 Line 10(323): nodal depth, y, M, V, p, EI
  1.9380000E+02 -1.0276126E-07 -2.4654568E+02 -1.2022223E+01  5.1380631E+00  2.9681266E+11 Line 10(324): nodal depth, y, M, V, p, EI
  1.9440000E+02 -9.4836602E-08 -2.5283417E+02 -9.0582553E+00  4.7418301E+00  2.9681266E+11 Line 10(325): nodal depth, y, M, V, p, EI
  1.9500000E+02 -8.7218602E-08 -2.5741559E+02 -6.3274272E+00  4.3609301E+00  2.9681266E+11 Line 10(326): nodal depth, y, M, V, p, EI
  1.9560000E+02 -7.9912818E-08 -2.6042708E+02 -3.8204559E+00  3.9956409E+00  2.9681266E+11 Line 10(327): nodal depth, y, M, V, p, EI
  1.9620000E+02 -7.2922902E-08 -2.6200014E+02 -1.5279201E+00  3.6461451E+00  2.9681266E+11 Line 10(328): nodal depth, y, M, V, p, EI
  1.9680000E+02 -6.6250763E-08 -2.6226058E+02  5.5968485E-01  3.3125381E+00  2.9681266E+11 Line 10(329): nodal depth, y, M, V, p, EI
  1.9740000E+02 -5.9896716E-08 -2.6132851E+02  2.4518970E+00  2.9948358E+00  2.9681266E+11 Line 10(330): nodal depth, y, M, V, p, EI
  1.9800000E+02 -5.3859630E-08 -2.5931831E+02  4.1582422E+00  2.6929815E+00  2.9681266E+11 Line 10(331): nodal depth, y, M, V, p, EI
  1.9860000E+02 -4.8137068E-08 -2.5633862E+02  5.6881927E+00  2.4068534E+00  2.9681266E+11 Line 10(332): nodal depth, y, M, V, p, EI
  1.9920000E+02 -4.2725416E-08 -2.5249247E+02  7.0511300E+00  2.1362708E+00  2.9681266E+11 Line 10(333): nodal depth, y, M, V, p, EI
  1.9980000E+02 -3.7620008E-08 -2.4787727E+02  8.2563113E+00  1.8810004E+00  2.9681266E+11 Line 10(334): nodal depth, y, M, V, p, EI
  2.0040000E+02 -3.2815248E-08 -2.4258490E+02  9.3128402E+00  1.6407624E+00  2.9681266E+11 Line 10(335): nodal depth, y, M, V, p, EI
  2.0100000E+02 -2.8304715E-08 -2.3670186E+02  1.0229640E+01  1.4152358E+00  2.9681266E+11 Line 10(336): nodal depth, y, M, V, p, EI
  2.0160000E+02 -2.4081275E-08 -2.3030933E+02  1.1015429E+01  1.2040637E+00  2.9681266E+11 Line 10(337): nodal depth, y, M, V, p, EI
  2.0220000E+02 -2.0137174E-08 -2.2348334E+02  1.1678706E+01  1.0068587E+00  2.9681266E+11 Line 10(338): nodal depth, y, M, V, p, EI
  2.0280000E+02 -1.6464132E-08 -2.1629489E+02  1.2227726E+01  8.2320661E-01  2.9681266E+11 Line 10(339): nodal depth, y, M, V, p, EI
  2.0340000E+02 -1.3053432E-08 -2.0881007E+02  1.2670489E+01  6.5267160E-01  2.9681266E+11 Line 10(340): nodal depth, y, M, V, p, EI
  2.0400000E+02 -9.8959946E-09 -2.0109030E+02  1.3014731E+01  4.9479973E-01  2.9681266E+11 Line 10(341): nodal depth, y, M, V, p, EI
  2.0460000E+02 -6.9824568E-09 -1.9319240E+02  1.3267907E+01  3.4912284E-01  2.9681266E+11 Line 10(342): nodal depth, y, M, V, p, EI
  2.0520000E+02 -4.3032395E-09 -1.8516881E+02  1.3437193E+01  2.1516198E-01  2.9681266E+11 Line 10(343): nodal depth, y, M, V, p, EI
  2.0580000E+02 -1.8486109E-09 -1.7706776E+02  1.3529471E+01  9.2430544E-02  2.9681266E+11 Line 10(344): nodal depth, y, M, V, p, EI
  2.0640000E+02  3.9125466E-10 -1.6893345E+02  1.3551331E+01 -1.9562733E-02  2.9681266E+11 Line 10(345): nodal depth, y, M, V, p, EI
  2.0700000E+02  2.4262232E-09 -1.6080617E+02  1.3509069E+01 -1.2131116E-01  2.9681266E+11 Line 10(346): nodal depth, y, M, V, p, EI
  2.0760000E+02  4.2661520E-09 -1.5272256E+02  1.3408683E+01 -2.1330760E-01  2.9681266E+11 Line 10(347): nodal depth, y, M, V, p, EI
  2.0820000E+02  5.9208458E-09 -1.4471575E+02  1.3255878E+01 -2.9604229E-01  2.9681266E+11 Line 10(348): nodal depth, y, M, V, p, EI
  2.0880000E+02  7.4000159E-09 -1.3681551E+02  1.3056065E+01 -3.7000079E-01  2.9681266E+11 Line 10(349): nodal depth, y, M, V, p, EI
  2.0940000E+02  8.7132443E-09 -1.2904847E+02  1.2814366E+01 -4.3566221E-01  2.9681266E+11 Line 10(350): nodal depth, y, M, V, p, EI
  2.1000000E+02  9.8699516E-09 -1.2143827E+02  1.2535618E+01 -4.9349758E-01  2.9681266E+11 Line 10(351): nodal depth, y, M, V, p, EI
  2.1060000E+02  1.0879368E-08 -1.1400573E+02  1.2224379E+01 -5.4396840E-01  2.9681266E+11 Line 10(352): nodal depth, y, M, V, p, EI
  2.1120000E+02  1.1750508E-08 -1.0676901E+02  1.1884930E+01 -5.8752542E-01  2.9681266E+11 Line 10(353): nodal depth, y, M, V, p, EI
  2.1180000E+02  1.2492150E-08 -9.9743811E+01  1.1521291E+01 -6.2460752E-01  2.9681266E+11 Line 10(354): nodal depth, y, M, V, p, EI
  2.1240000E+02  1.3112814E-08 -9.2943466E+01  1.1137216E+01 -6.5564071E-01  2.9681266E+11 Line 10(355): nodal depth, y, M, V, p, EI
  2.1300000E+02  1.3620748E-08 -8.6379152E+01  1.0736213E+01 -6.8103741E-01  2.9681266E+11 Line 10(356): nodal depth, y, M, V, p, EI
  2.1360000E+02  1.4023914E-08 -8.0060011E+01  1.0321543E+01 -7.0119571E-01  2.9681266E+11 Line 10(357): nodal depth, y, M, V, p, EI
  2.1420000E+02  1.4329976E-08 -7.3993300E+01  9.8962344E+00 -7.1649882E-01  2.9681266E+11 Line 10(358): nodal depth, y, M, V, p, EI
  2.1480000E+02  1.4546293E-08 -6.8184530E+01  9.4630903E+00 -7.2731467E-01  2.9681266E+11 Line 10(359): nodal depth, y, M, V, p, EI
  2.1540000E+02  1.4679910E-08 -6.2637592E+01  9.0246973E+00 -7.3399550E-01  2.9681266E+11 Line 10(360): nodal depth, y, M, V, p, EI
  2.1600000E+02  1.4737554E-08 -5.7354893E+01  8.5834353E+00 -7.3687772E-01  2.9681266E+11 Line 10(361): nodal depth, y, M, V, p, EI
  2.1660000E+02  1.4725634E-08 -5.2337470E+01  8.1414875E+00 -7.3628170E-01  2.9681266E+11 Line 10(362): nodal depth, y, M, V, p, EI
  2.1720000E+02  1.4650234E-08 -4.7585108E+01  7.7008495E+00 -7.3251170E-01  2.9681266E+11 Line 10(363): nodal depth, y, M, V, p, EI
  2.1780000E+02  1.4517119E-08 -4.3096450E+01  7.2633392E+00 -7.2585594E-01  2.9681266E+11 Line 10(364): nodal depth, y, M, V, p, EI
  2.1840000E+02  1.4331733E-08 -3.8869101E+01  6.8306064E+00 -7.1658663E-01  2.9681266E+11 Line 10(365): nodal depth, y, M, V, p, EI
  2.1900000E+02  1.4099202E-08 -3.4899723E+01  6.4041424E+00 -7.0496012E-01  2.9681266E+11 Line 10(366): nodal depth, y, M, V, p, EI
  2.1960000E+02  1.3824343E-08 -3.1184130E+01  5.9852892E+00 -6.9121714E-01  2.9681266E+11 Line 10(367): nodal depth, y, M, V, p, EI
  2.2020000E+02  1.3511661E-08 -2.7717375E+01  5.5752492E+00 -6.7558303E-01  2.9681266E+11 Line 10(368): nodal depth, y, M, V, p, EI
  2.2080000E+02  1.3165360E-08 -2.4493831E+01  5.1750939E+00 -6.5826801E-01  2.9681266E+11 Line 10(369): nodal depth, y, M, V, p, EI
  2.2140000E+02  1.2789352E-08 -2.1507263E+01  4.7857732E+00 -6.3946758E-01  2.9681266E+11 Line 10(370): nodal depth, y, M, V, p, EI
  2.2200000E+02  1.2387257E-08 -1.8750903E+01  4.4081240E+00 -6.1936286E-01  2.9681266E+11 Line 10(371): nodal depth, y, M, V, p, EI
  2.2260000E+02  1.1962420E-08 -1.6217514E+01  4.0428789E+00 -5.9812100E-01  2.9681266E+11 Line 10(372): nodal depth, y, M, V, p, EI
  2.2320000E+02  1.1517913E-08 -1.3899448E+01  3.6906739E+00 -5.7589564E-01  2.9681266E+11 Line 10(373): nodal depth, y, M, V, p, EI
  2.2380000E+02  1.1056547E-08 -1.1788705E+01  3.3520570E+00 -5.5282736E-01  2.9681266E+11 Line 10(374): nodal depth, y, M, V, p, EI
  2.2440000E+02  1.0580883E-08 -9.8769800E+00  3.0274955E+00 -5.2904417E-01  2.9681266E+11 Line 10(375): nodal depth, y, M, V, p, EI
  2.2500000E+02  1.0093240E-08 -8.1557107E+00  2.7173837E+00 -5.0466198E-01  2.9681266E+11 Line 10(376): nodal depth, y, M, V, p, EI
  2.2560000E+02  9.5957041E-09 -6.6161196E+00  2.4220495E+00 -4.7978521E-01  2.9681266E+11 Line 10(377): nodal depth, y, M, V, p, EI
  2.2620000E+02  9.0901439E-09 -5.2492512E+00  2.1417618E+00 -4.5450720E-01  2.9681266E+11 Line 10(378): nodal depth, y, M, V, p, EI
  2.2680000E+02  8.5782170E-09 -4.0460054E+00  1.8767364E+00 -4.2891085E-01  2.9681266E+11 Line 10(379): nodal depth, y, M, V, p, EI
  2.2740000E+02  8.0613828E-09 -2.9971676E+00  1.6271424E+00 -4.0306914E-01  2.9681266E+11 Line 10(380): nodal depth, y, M, V, p, EI
  2.2800000E+02  7.5409133E-09 -2.0934346E+00  1.3931080E+00 -3.7704566E-01  2.9681266E+11 Line 10(381): nodal depth, y, M, V, p, EI
  2.2860000E+02  7.0179047E-09 -1.3254380E+00  1.1747257E+00 -3.5089524E-01  2.9681266E+11 Line 10(382): nodal depth, y, M, V, p, EI
  2.2920000E+02  6.4932885E-09 -6.8376374E-01  9.7205779E-01 -3.2466443E-01  2.9681266E+11 Line 10(383): nodal depth, y, M, V, p, EI
  2.2980000E+02  5.9678430E-09 -1.5896866E-01  7.8514081E-01 -2.9839215E-01  2.9681266E+11 Line 10(384): nodal depth, y, M, V, p, EI
  2.3040000E+02  5.4422047E-09  2.5840524E-01  6.1399010E-01 -2.7211023E-01  2.9681266E+11 Line 10(385): nodal depth, y, M, V, p, EI
  2.3100000E+02  4.9168798E-09  5.7781946E-01  4.5860383E-01 -2.4584399E-01  2.9681266E+11 Line 10(386): nodal depth, y, M, V, p, EI
  2.3160000E+02  4.3922557E-09  8.0872984E-01  3.1896680E-01 -2.1961278E-01  2.9681266E+11 Line 10(387): nodal depth, y, M, V, p, EI
  2.3220000E+02  3.8686125E-09  9.6057962E-01  1.9505378E-01 -1.9343063E-01  2.9681266E+11 Line 10(388): nodal depth, y, M, V, p, EI
  2.3280000E+02  3.3461344E-09  1.0427944E+00  8.6832572E-02 -1.6730672E-01  2.9681266E+11 Line 10(389): nodal depth, y, M, V, p, EI
  2.3340000E+02  2.8249211E-09  1.0647787E+00 -5.7332601E-03 -1.4124605E-01  2.9681266E+11 Line 10(390): nodal depth, y, M, V, p, EI
  2.3400000E+02  2.3049992E-09  1.0359145E+00 -8.2682065E-02 -1.1524996E-01  2.9681266E+11 Line 10(391): nodal depth, y, M, V, p, EI
  2.3460000E+02  1.7863338E-09  9.6556023E-01 -1.4405206E-01 -8.9316691E-02  2.9681266E+11 Line 10(392): nodal depth, y, M, V, p, EI
  2.3520000E+02  1.2688395E-09  8.6305199E-01 -1.8987966E-01 -6.3441976E-02  2.9681266E+11 Line 10(393): nodal depth, y, M, V, p, EI
  2.3580000E+02  7.5239200E-10  7.3770463E-01 -2.2019813E-01 -3.7619600E-02  2.9681266E+11 Line 10(394): nodal depth, y, M, V, p, EI
  2.3640000E+02  2.3683924E-10  5.9881423E-01 -2.3503660E-01 -1.1841962E-02  2.9681266E+11 Line 10(395): nodal depth, y, M, V, p, EI
  2.3700000E+02 -2.7798723E-10  4.5566071E-01 -2.3441938E-01  1.3899362E-02  2.9681266E+11 Line 10(396): nodal depth, y, M, V, p, EI
  2.3760000E+02 -7.9226104E-10  3.1751097E-01 -2.1836566E-01  3.9613052E-02  2.9681266E+11 Line 10(397): nodal depth, y, M, V, p, EI
  2.3820000E+02 -1.3061497E-09  1.9362192E-01 -1.8688950E-01  6.5307487E-02  2.9681266E+11 Line 10(398): nodal depth, y, M, V, p, EI
  2.3880000E+02 -1.8198036E-09  9.3243572E-02 -1.4000020E-01  9.0990180E-02  2.9681266E+11 Line 10(399): nodal depth, y, M, V, p, EI
  2.3940000E+02 -2.3333444E-09  2.5621687E-02 -7.7702976E-02  1.1666722E-01  2.9681266E+11 Line 10(400): nodal depth, y, M, V, p, EI
  2.4000000E+02 -2.8468541E-09  0.0000000E+00  0.0000000E+00  1.4234270E-01  2.9681266E+11 Line 10(401): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.1373840E-01 -5.6065569E-04  1.5000000E+05 -0.0000000E+00  2.9681266E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E-01  1.1258935E-01  8.9999999E+04  1.4999875E+05 -4.1600197E+00  2.9681266E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+00  1.1144041E-01  1.7999850E+05  1.4999503E+05 -8.2452046E+00  2.9681266E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+00  1.1029169E-01  2.6999404E+05  1.4998888E+05 -1.2254667E+01  2.9681266E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+00  1.0914330E-01  3.5998516E+05  1.4998035E+05 -1.6187599E+01  2.9681266E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+00  1.0799534E-01  4.4997045E+05  1.4996948E+05 -2.0043266E+01  2.9681266E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+00  1.0684792E-01  5.3994853E+05  1.4995632E+05 -2.3821007E+01  2.9681266E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+00  1.0570117E-01  6.2991804E+05  1.4994092E+05 -2.7520226E+01  2.9681266E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+00  1.0455517E-01  7.1987763E+05  1.4992332E+05 -3.1140388E+01  2.9681266E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+00  1.0341005E-01  8.0982602E+05  1.4990357E+05 -3.4681021E+01  2.9681266E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.0226591E-01  8.9976192E+05  1.4988173E+05 -3.8141708E+01  2.9681266E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+00  1.0112287E-01  9.8968409E+05  1.4985783E+05 -4.1522085E+01  2.9681266E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+00  9.9981018E-02  1.0795913E+06  1.4983192E+05 -4.4821841E+01  2.9681266E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+00  9.8840481E-02  1.1694824E+06  1.4980406E+05 -4.8040713E+01  2.9681266E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+00  9.7701362E-02  1.2593562E+06  1.4977430E+05 -5.1178483E+01  2.9681266E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+00  9.6563770E-02  1.3492116E+06  1.4974267E+05 -5.4234980E+01  2.9681266E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+00  9.5427815E-02  1.4390474E+06  1.4970924E+05 -5.7210074E+01  2.9681266E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+01  9.4293606E-02  1.5288626E+06  1.4967405E+05 -6.0103675E+01  2.9681266E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+01  9.3161250E-02  1.6186563E+06  1.4963714E+05 -6.2915734E+01  2.9681266E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+01  9.2030858E-02  1.7084272E+06  1.4959857E+05 -6.5646239E+01  2.9681266E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+01  9.0902538E-02  1.7981745E+06  1.4955839E+05 -6.8295215E+01  2.9681266E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+01  8.9776399E-02  1.8878973E+06  1.4951664E+05 -7.0862719E+01  2.9681266E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+01  8.8652550E-02  1.9775945E+06  1.4947338E+05 -7.3348846E+01  2.9681266E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+01  8.7531099E-02  2.0672653E+06  1.4942865E+05 -7.5753721E+01  2.9681266E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+01  8.6412156E-02  2.1569089E+06  1.4938250E+05 -7.8077501E+01  2.9681266E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+01  8.5295829E-02  2.2465243E+06  1.4933498E+05 -8.0320373E+01  2.9681266E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+01  8.4182227E-02  2.3361109E+06  1.4928614E+05 -8.2482556E+01  2.9681266E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+01  8.3071458E-02  2.4256677E+06  1.4923603E+05 -8.4564296E+01  2.9681266E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+01  8.1963631E-02  2.5151941E+06  1.4918469E+05 -8.6565868E+01  2.9681266E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+01  8.0858854E-02  2.6046893E+06  1.4913217E+05 -8.8487574E+01  2.9681266E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+01  7.9757237E-02  2.6941527E+06  1.4907852E+05 -9.0329742E+01  2.9681266E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+01  7.8658888E-02  2.7835836E+06  1.4902380E+05 -9.2092729E+01  2.9681266E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+01  7.7563915E-02  2.8729813E+06  1.4896804E+05 -9.3776913E+01  2.9681266E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+01  7.6472426E-02  2.9623452E+06  1.4891129E+05 -9.5382701E+01  2.9681266E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+01  7.5384531E-02  3.0516748E+06  1.4885360E+05 -9.6910522E+01  2.9681266E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+01  7.4300336E-02  3.1409695E+06  1.4879502E+05 -9.8360830E+01  2.9681266E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+01  7.3219952E-02  3.2302288E+06  1.4873559E+05 -9.9734103E+01  2.9681266E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+01  7.2143485E-02  3.3194522E+06  1.4867536E+05 -1.0103084E+02  2.9681266E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+01  7.1071045E-02  3.4086393E+06  1.4861438E+05 -1.0225157E+02  2.9681266E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+01  7.0002738E-02  3.4977895E+06  1.4855268E+05 -1.0339683E+02  2.9681266E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+01  6.8938674E-02  3.5869025E+06  1.4849032E+05 -1.0446719E+02  2.9681266E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+01  6.7878961E-02  3.6759779E+06  1.4842734E+05 -1.0546324E+02  2.9681266E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+01  6.6823706E-02  3.7650153E+06  1.4836379E+05 -1.0638559E+02  2.9681266E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+01  6.5773018E-02  3.8540144E+06  1.4829970E+05 -1.0723487E+02  2.9681266E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+01  6.4727004E-02  3.9429749E+06  1.4823513E+05 -1.0801174E+02  2.9681266E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+01  6.3685773E-02  4.0318966E+06  1.4817011E+05 -1.0871686E+02  2.9681266E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+01  6.2649431E-02  4.1207791E+06  1.4810469E+05 -1.0935093E+02  2.9681266E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+01  6.1618088E-02  4.2096222E+06  1.4803891E+05 -1.0991466E+02  2.9681266E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+01  6.0591851E-02  4.2984258E+06  1.4797281E+05 -1.1040879E+02  2.9681266E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+01  5.9570827E-02  4.3871896E+06  1.4790644E+05 -1.1083406E+02  2.9681266E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+01  5.8555124E-02  4.4759135E+06  1.4783983E+05 -1.1119126E+02  2.9681266E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+01  5.7544850E-02  4.5645974E+06  1.4777303E+05 -1.1148116E+02  2.9681266E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+01  5.6540113E-02  4.6532411E+06  1.4770608E+05 -1.1170458E+02  2.9681266E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+01  5.5541019E-02  4.7418447E+06  1.4763901E+05 -1.1186234E+02  2.9681266E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+01  5.4547676E-02  4.8304079E+06  1.4757186E+05 -1.1195530E+02  2.9681266E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+01  5.3560193E-02  4.9189309E+06  1.4750468E+05 -1.1198433E+02  2.9681266E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+01  5.2578675E-02  5.0074136E+06  1.4743750E+05 -1.1195029E+02  2.9681266E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+01  5.1603231E-02  5.0958559E+06  1.4737036E+05 -1.1185411E+02  2.9681266E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+01  5.0633968E-02  5.1842580E+06  1.4730329E+05 -1.1169669E+02  2.9681266E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+01  4.9670992E-02  5.2726199E+06  1.4723634E+05 -1.1147898E+02  2.9681266E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+01  4.8714411E-02  5.3609416E+06  1.4716953E+05 -1.1120194E+02  2.9681266E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+01  4.7764333E-02  5.4492233E+06  1.4710291E+05 -1.1086654E+02  2.9681266E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+01  4.6820864E-02  5.5374651E+06  1.4703651E+05 -1.1047376E+02  2.9681266E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+01  4.5884112E-02  5.6256671E+06  1.4697036E+05 -1.1002463E+02  2.9681266E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+01  4.4954182E-02  5.7138295E+06  1.4690450E+05 -1.0952017E+02  2.9681266E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+01  4.4031183E-02  5.8019525E+06  1.4683895E+05 -1.0896142E+02  2.9681266E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+01  4.3115221E-02  5.8900363E+06  1.4677376E+05 -1.0834944E+02  2.9681266E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+01  4.2206403E-02  5.9780810E+06  1.4670895E+05 -1.0768532E+02  2.9681266E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+01  4.1304836E-02  6.0660870E+06  1.4664455E+05 -1.0697016E+02  2.9681266E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+01  4.0410626E-02  6.1540545E+06  1.4658060E+05 -1.0620506E+02  2.9681266E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+01  3.9523880E-02  6.2419837E+06  1.4651712E+05 -1.0539115E+02  2.9681266E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+01  3.8644705E-02  6.3298750E+06  1.4645415E+05 -1.0452960E+02  2.9681266E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+01  3.7773208E-02  6.4177287E+06  1.4639170E+05 -1.0362155E+02  2.9681266E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+01  3.6909494E-02  6.5055451E+06  1.4632981E+05 -1.0266819E+02  2.9681266E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+01  3.6053671E-02  6.5933245E+06  1.4626851E+05 -1.0167072E+02  2.9681266E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+01  3.5205845E-02  6.6810673E+06  1.4620782E+05 -1.0063035E+02  2.9681266E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+01  3.4366122E-02  6.7687739E+06  1.4614777E+05 -9.9548325E+01  2.9681266E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+01  3.3534609E-02  6.8564446E+06  1.4608838E+05 -9.8425880E+01  2.9681266E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+01  3.2711413E-02  6.9440799E+06  1.4602967E+05 -9.7264285E+01  2.9681266E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+01  3.1896638E-02  7.0316802E+06  1.4597167E+05 -9.6064820E+01  2.9681266E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+01  3.1090392E-02  7.1192459E+06  1.4591440E+05 -9.4828784E+01  2.9681266E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+01  3.0292781E-02  7.2067775E+06  1.4585789E+05 -9.3557491E+01  2.9681266E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+01  2.9503911E-02  7.2942754E+06  1.4580214E+05 -9.2252272E+01  2.9681266E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+01  2.8723888E-02  7.3817401E+06  1.4574719E+05 -9.0914473E+01  2.9681266E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+01  2.7952819E-02  7.4691720E+06  1.4569306E+05 -8.9545459E+01  2.9681266E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+01  2.7190808E-02  7.5565717E+06  1.4563975E+05 -8.8146608E+01  2.9681266E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+01  2.6437963E-02  7.6439397E+06  1.4558729E+05 -8.6719316E+01  2.9681266E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+01  2.5694389E-02  7.7312765E+06  1.4553569E+05 -8.5264996E+01  2.9681266E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+01  2.4960193E-02  7.8185826E+06  1.4548498E+05 -8.3785076E+01  2.9681266E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+01  2.4235479E-02  7.9058585E+06  1.4543516E+05 -8.2281000E+01  2.9681266E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+01  2.3520354E-02  7.9931047E+06  1.4538625E+05 -8.0754228E+01  2.9681266E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+01  2.2814924E-02  8.0803220E+06  1.4533826E+05 -7.9206237E+01  2.9681266E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+01  2.2119294E-02  8.1675107E+06  1.4529121E+05 -7.7638519E+01  2.9681266E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+01  2.1433571E-02  8.2546714E+06  1.4524510E+05 -7.6052584E+01  2.9681266E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+01  2.0757860E-02  8.3418048E+06  1.4519995E+05 -7.4449955E+01  2.9681266E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+01  2.0092266E-02  8.4289113E+06  1.4515576E+05 -7.2832173E+01  2.9681266E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+01  1.9436896E-02  8.5159917E+06  1.4511255E+05 -7.1200795E+01  2.9681266E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+01  1.8791854E-02  8.6030464E+06  1.4507033E+05 -6.9557392E+01  2.9681266E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+01  1.8157247E-02  8.6900761E+06  1.4502909E+05 -6.7903554E+01  2.9681266E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+01  1.7533181E-02  8.7770813E+06  1.4498884E+05 -6.6240884E+01  2.9681266E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+01  1.6919759E-02  8.8640627E+06  1.4051176E+05 -1.4857375E+04  2.9681266E+11 Line 10(101): nodal depth, y, M, V, p, EI
  6.0600000E+01  1.6317089E-02  8.9456954E+06  1.3153450E+05 -1.5066808E+04  2.9681266E+11 Line 10(102): nodal depth, y, M, V, p, EI
  6.1200000E+01  1.5725269E-02  9.0219041E+06  1.2243386E+05 -1.5268672E+04  2.9681266E+11 Line 10(103): nodal depth, y, M, V, p, EI
  6.1800000E+01  1.5144392E-02  9.0926161E+06  1.1321440E+05 -1.5462867E+04  2.9681266E+11 Line 10(104): nodal depth, y, M, V, p, EI
  6.2400000E+01  1.4574543E-02  9.1577614E+06  1.0388075E+05 -1.5649285E+04  2.9681266E+11 Line 10(105): nodal depth, y, M, V, p, EI
  6.3000000E+01  1.4015801E-02  9.2172730E+06  9.4437622E+04 -1.5827820E+04  2.9681266E+11 Line 10(106): nodal depth, y, M, V, p, EI
  6.3600000E+01  1.3468239E-02  9.2710865E+06  8.4889768E+04 -1.5998362E+04  2.9681266E+11 Line 10(107): nodal depth, y, M, V, p, EI
  6.4200000E+01  1.2931921E-02  9.3191407E+06  7.5242020E+04 -1.6160797E+04  2.9681266E+11 Line 10(108): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.2406906E-02  9.3613770E+06  6.5499278E+04 -1.6315011E+04  2.9681266E+11 Line 10(109): nodal depth, y, M, V, p, EI
  6.5400000E+01  1.1893246E-02  9.3977398E+06  5.5666510E+04 -1.6460882E+04  2.9681266E+11 Line 10(110): nodal depth, y, M, V, p, EI
  6.6000000E+01  1.1390984E-02  9.4281768E+06  4.5748759E+04 -1.6598287E+04  2.9681266E+11 Line 10(111): nodal depth, y, M, V, p, EI
  6.6600000E+01  1.0900158E-02  9.4526383E+06  3.5751143E+04 -1.6727100E+04  2.9681266E+11 Line 10(112): nodal depth, y, M, V, p, EI
  6.7200000E+01  1.0420796E-02  9.4710781E+06  2.5678856E+04 -1.6847188E+04  2.9681266E+11 Line 10(113): nodal depth, y, M, V, p, EI
  6.7800000E+01  9.9529221E-03  9.4834530E+06  1.5537175E+04 -1.6958414E+04  2.9681266E+11 Line 10(114): nodal depth, y, M, V, p, EI
  6.8400000E+01  9.4965503E-03  9.4897227E+06  5.3314602E+03 -1.7060636E+04  2.9681266E+11 Line 10(115): nodal depth, y, M, V, p, EI
  6.9000000E+01  9.0516884E-03  9.4898507E+06 -4.9328424E+03 -1.7153706E+04  2.9681266E+11 Line 10(116): nodal depth, y, M, V, p, EI
  6.9600000E+01  8.6183366E-03  9.4838033E+06 -1.5250194E+04 -1.7237467E+04  2.9681266E+11 Line 10(117): nodal depth, y, M, V, p, EI
  7.0200000E+01  8.1964876E-03  9.4715505E+06 -2.5614962E+04 -1.7311758E+04  2.9681266E+11 Line 10(118): nodal depth, y, M, V, p, EI
  7.0800000E+01  7.7861265E-03  9.4530654E+06 -3.6021411E+04 -1.7376407E+04  2.9681266E+11 Line 10(119): nodal depth, y, M, V, p, EI
  7.1400000E+01  7.3872309E-03  9.4283248E+06 -4.6463703E+04 -1.7431234E+04  2.9681266E+11 Line 10(120): nodal depth, y, M, V, p, EI
  7.2000000E+01  6.9997708E-03  9.3973089E+06 -5.6935888E+04 -1.7476049E+04  2.9681266E+11 Line 10(121): nodal depth, y, M, V, p, EI
  7.2600000E+01  6.6237085E-03  9.3600017E+06 -6.7431898E+04 -1.7510649E+04  2.9681266E+11 Line 10(122): nodal depth, y, M, V, p, EI
  7.3200000E+01  6.2589989E-03  9.3163907E+06 -7.7945538E+04 -1.7534818E+04  2.9681266E+11 Line 10(123): nodal depth, y, M, V, p, EI
  7.3800000E+01  5.9055890E-03  9.2664671E+06 -8.8470481E+04 -1.7548326E+04  2.9681266E+11 Line 10(124): nodal depth, y, M, V, p, EI
  7.4400000E+01  5.5634182E-03  9.2102261E+06 -9.9000256E+04 -1.7550924E+04  2.9681266E+11 Line 10(125): nodal depth, y, M, V, p, EI
  7.5000000E+01  5.2324184E-03  9.1476668E+06 -1.0952824E+05 -1.7542346E+04  2.9681266E+11 Line 10(126): nodal depth, y, M, V, p, EI
  7.5600000E+01  4.9125137E-03  9.0787922E+06 -1.2004763E+05 -1.7522301E+04  2.9681266E+11 Line 10(127): nodal depth, y, M, V, p, EI
  7.6200000E+01  4.6036206E-03  9.0036096E+06 -1.3055146E+05 -1.7490475E+04  2.9681266E+11 Line 10(128): nodal depth, y, M, V, p, EI
  7.6800000E+01  4.3056477E-03  8.9221304E+06 -1.4103256E+05 -1.7446521E+04  2.9681266E+11 Line 10(129): nodal depth, y, M, V, p, EI
  7.7400000E+01  4.0184965E-03  8.8343705E+06 -1.5148354E+05 -1.7390060E+04  2.9681266E+11 Line 10(130): nodal depth, y, M, V, p, EI
  7.8000000E+01  3.7420603E-03  8.7403502E+06 -1.6189676E+05 -1.7320670E+04  2.9681266E+11 Line 10(131): nodal depth, y, M, V, p, EI
  7.8600000E+01  3.4762251E-03  8.6400944E+06 -1.7226432E+05 -1.7237884E+04  2.9681266E+11 Line 10(132): nodal depth, y, M, V, p, EI
  7.9200000E+01  3.2208694E-03  8.5336330E+06 -1.8257804E+05 -1.7141174E+04  2.9681266E+11 Line 10(133): nodal depth, y, M, V, p, EI
  7.9800000E+01  2.9758641E-03  8.4210008E+06 -1.9282938E+05 -1.7029948E+04  2.9681266E+11 Line 10(134): nodal depth, y, M, V, p, EI
  8.0400000E+01  2.7410724E-03  8.3022378E+06 -2.0300942E+05 -1.6903530E+04  2.9681266E+11 Line 10(135): nodal depth, y, M, V, p, EI
  8.1000000E+01  2.5163505E-03  8.1773895E+06 -2.1310882E+05 -1.6761146E+04  2.9681266E+11 Line 10(136): nodal depth, y, M, V, p, EI
  8.1600000E+01  2.3015467E-03  8.0465072E+06 -2.2311774E+05 -1.6601901E+04  2.9681266E+11 Line 10(137): nodal depth, y, M, V, p, EI
  8.2200000E+01  2.0965025E-03  7.9096482E+06 -2.3302573E+05 -1.6424750E+04  2.9681266E+11 Line 10(138): nodal depth, y, M, V, p, EI
  8.2800000E+01  1.9010518E-03  7.7668763E+06 -2.4282169E+05 -1.6228457E+04  2.9681266E+11 Line 10(139): nodal depth, y, M, V, p, EI
  8.3400000E+01  1.7150214E-03  7.6182622E+06 -2.5249370E+05 -1.6011552E+04  2.9681266E+11 Line 10(140): nodal depth, y, M, V, p, EI
  8.4000000E+01  1.5382311E-03  7.4638839E+06 -2.6202884E+05 -1.5772255E+04  2.9681266E+11 Line 10(141): nodal depth, y, M, V, p, EI
  8.4600000E+01  1.3704936E-03  7.3038275E+06 -2.7141303E+05 -1.5508386E+04  2.9681266E+11 Line 10(142): nodal depth, y, M, V, p, EI
  8.5200000E+01  1.2116148E-03  7.1381882E+06 -2.8063071E+05 -1.5217225E+04  2.9681266E+11 Line 10(143): nodal depth, y, M, V, p, EI
  8.5800000E+01  1.0613939E-03  6.9670707E+06 -2.8966448E+05 -1.4895320E+04  2.9681266E+11 Line 10(144): nodal depth, y, M, V, p, EI
  8.6400000E+01  9.1962322E-04  6.7905908E+06 -2.9849453E+05 -1.4538188E+04  2.9681266E+11 Line 10(145): nodal depth, y, M, V, p, EI
  8.7000000E+01  7.8608876E-04  6.6088772E+06 -3.0709794E+05 -1.4139849E+04  2.9681266E+11 Line 10(146): nodal depth, y, M, V, p, EI
  8.7600000E+01  6.6057011E-04  6.4220733E+06 -3.1534736E+05 -1.3358196E+04  2.9681266E+11 Line 10(147): nodal depth, y, M, V, p, EI
  8.8200000E+01  5.4284071E-04  6.2304604E+06 -3.2268424E+05 -1.1098077E+04  2.9681266E+11 Line 10(148): nodal depth, y, M, V, p, EI
  8.8800000E+01  4.3266815E-04  6.0348522E+06 -3.2869620E+05 -8.9418084E+03  2.9681266E+11 Line 10(149): nodal depth, y, M, V, p, EI
  8.9400000E+01  3.2981518E-04  5.8360250E+06 -3.3344559E+05 -6.8894726E+03  2.9681266E+11 Line 10(150): nodal depth, y, M, V, p, EI
  9.0000000E+01  2.3404064E-04  5.6347175E+06 -3.3699469E+05 -4.9408579E+03  2.9681266E+11 Line 10(151): nodal depth, y, M, V, p, EI
  9.0600000E+01  1.4510037E-04  5.4316314E+06 -3.3940559E+05 -3.0954746E+03  2.9681266E+11 Line 10(152): nodal depth, y, M, V, p, EI
  9.1200000E+01  6.2748058E-05  5.2274308E+06 -3.4074000E+05 -1.3525693E+03  2.9681266E+11 Line 10(153): nodal depth, y, M, V, p, EI
  9.1800000E+01 -1.3263977E-05  5.0227434E+06 -3.4105911E+05  2.8885995E+02  2.9681266E+11 Line 10(154): nodal depth, y, M, V, p, EI
  9.2400000E+01 -8.3183997E-05  4.8181599E+06 -3.4042344E+05  1.8300479E+03  2.9681266E+11 Line 10(155): nodal depth, y, M, V, p, EI
  9.3000000E+01 -1.4726014E-04  4.6142352E+06 -3.3889269E+05  3.2724475E+03  2.9681266E+11 Line 10(156): nodal depth, y, M, V, p, EI
  9.3600000E+01 -2.0573973E-04  4.4114887E+06 -3.3652564E+05  4.6177140E+03  2.9681266E+11 Line 10(157): nodal depth, y, M, V, p, EI
  9.4200000E+01 -2.5886870E-04  4.2104045E+06 -3.3338002E+05  5.8676904E+03  2.9681266E+11 Line 10(158): nodal depth, y, M, V, p, EI
  9.4800000E+01 -3.0689092E-04  4.0114326E+06 -3.2951240E+05  7.0243921E+03  2.9681266E+11 Line 10(159): nodal depth, y, M, V, p, EI
  9.5400000E+01 -3.5004773E-04  3.8149896E+06 -3.2497808E+05  8.0899919E+03  2.9681266E+11 Line 10(160): nodal depth, y, M, V, p, EI
  9.6000000E+01 -3.8857739E-04  3.6214589E+06 -3.1983104E+05  9.0668057E+03  2.9681266E+11 Line 10(161): nodal depth, y, M, V, p, EI
  9.6600000E+01 -4.2271463E-04  3.4311923E+06 -3.1412382E+05  9.9572779E+03  2.9681266E+11 Line 10(162): nodal depth, y, M, V, p, EI
  9.7200000E+01 -4.5269022E-04  3.2445104E+06 -3.0790744E+05  1.0763968E+04  2.9681266E+11 Line 10(163): nodal depth, y, M, V, p, EI
  9.7800000E+01 -4.7873060E-04  3.0617034E+06 -3.0123139E+05  1.1489534E+04  2.9681266E+11 Line 10(164): nodal depth, y, M, V, p, EI
  9.8400000E+01 -5.0105748E-04  2.8830327E+06 -2.9414351E+05  1.2136726E+04  2.9681266E+11 Line 10(165): nodal depth, y, M, V, p, EI
  9.9000000E+01 -5.1988756E-04  2.7087312E+06 -2.8668999E+05  1.2708363E+04  2.9681266E+11 Line 10(166): nodal depth, y, M, V, p, EI
  9.9600000E+01 -5.3543226E-04  2.5390047E+06 -2.7891528E+05  1.3207329E+04  2.9681266E+11 Line 10(167): nodal depth, y, M, V, p, EI
  1.0020000E+02 -5.4789744E-04  2.3740328E+06 -2.7086211E+05  1.3636559E+04  2.9681266E+11 Line 10(168): nodal depth, y, M, V, p, EI
  1.0080000E+02 -5.5748319E-04  2.2139702E+06 -2.6257144E+05  1.3999022E+04  2.9681266E+11 Line 10(169): nodal depth, y, M, V, p, EI
  1.0140000E+02 -5.6438364E-04  2.0589471E+06 -2.5408242E+05  1.4297719E+04  2.9681266E+11 Line 10(170): nodal depth, y, M, V, p, EI
  1.0200000E+02 -5.6878683E-04  1.9090713E+06 -2.4543240E+05  1.4535663E+04  2.9681266E+11 Line 10(171): nodal depth, y, M, V, p, EI
  1.0260000E+02 -5.7087452E-04  1.7644282E+06 -2.3665694E+05  1.4715877E+04  2.9681266E+11 Line 10(172): nodal depth, y, M, V, p, EI
  1.0320000E+02 -5.7082217E-04  1.6250829E+06 -2.2778977E+05  1.4841376E+04  2.9681266E+11 Line 10(173): nodal depth, y, M, V, p, EI
  1.0380000E+02 -5.6879878E-04  1.4910805E+06 -2.1886280E+05  1.4915168E+04  2.9681266E+11 Line 10(174): nodal depth, y, M, V, p, EI
  1.0440000E+02 -5.6496687E-04  1.3624476E+06 -2.0990618E+05  1.4940235E+04  2.9681266E+11 Line 10(175): nodal depth, y, M, V, p, EI
  1.0500000E+02 -5.5948247E-04  1.2391931E+06 -2.0094825E+05  1.4919533E+04  2.9681266E+11 Line 10(176): nodal depth, y, M, V, p, EI
  1.0560000E+02 -5.5249507E-04  1.1213097E+06 -1.9201560E+05  1.4855979E+04  2.9681266E+11 Line 10(177): nodal depth, y, M, V, p, EI
  1.0620000E+02 -5.4414765E-04  1.0087744E+06 -1.8313307E+05  1.4752447E+04  2.9681266E+11 Line 10(178): nodal depth, y, M, V, p, EI
  1.0680000E+02 -5.3457670E-04  9.0154998E+05 -1.7432381E+05  1.4611763E+04  2.9681266E+11 Line 10(179): nodal depth, y, M, V, p, EI
  1.0740000E+02 -5.2391228E-04  7.9958582E+05 -1.6560927E+05  1.4436694E+04  2.9681266E+11 Line 10(180): nodal depth, y, M, V, p, EI
  1.0800000E+02 -5.1227804E-04  7.0281886E+05 -1.5700928E+05  1.4229946E+04  2.9681266E+11 Line 10(181): nodal depth, y, M, V, p, EI
  1.0860000E+02 -4.9979137E-04  6.1117468E+05 -1.4854205E+05  1.3994158E+04  2.9681266E+11 Line 10(182): nodal depth, y, M, V, p, EI
  1.0920000E+02 -4.8656341E-04  5.2456841E+05 -1.4022423E+05  1.3731901E+04  2.9681266E+11 Line 10(183): nodal depth, y, M, V, p, EI
  1.0980000E+02 -4.7269921E-04  4.4290561E+05 -1.3207096E+05  1.3445667E+04  2.9681266E+11 Line 10(184): nodal depth, y, M, V, p, EI
  1.1040000E+02 -4.5829782E-04  3.6608326E+05 -1.2409590E+05  1.3137871E+04  2.9681266E+11 Line 10(185): nodal depth, y, M, V, p, EI
  1.1100000E+02 -4.4345241E-04  2.9399053E+05 -1.1631128E+05  1.2810847E+04  2.9681266E+11 Line 10(186): nodal depth, y, M, V, p, EI
  1.1160000E+02 -4.2825042E-04  2.2650972E+05 -1.0872797E+05  1.2466846E+04  2.9681266E+11 Line 10(187): nodal depth, y, M, V, p, EI
  1.1220000E+02 -4.1277370E-04  1.6351697E+05 -1.0135551E+05  1.2108029E+04  2.9681266E+11 Line 10(188): nodal depth, y, M, V, p, EI
  1.1280000E+02 -3.9709865E-04  1.0488311E+05 -9.4202161E+04  1.1736471E+04  2.9681266E+11 Line 10(189): nodal depth, y, M, V, p, EI
  1.1340000E+02 -3.8129640E-04  5.0474373E+04 -8.7274972E+04  1.1354159E+04  2.9681266E+11 Line 10(190): nodal depth, y, M, V, p, EI
  1.1400000E+02 -3.6543292E-04  1.5313874E+02 -8.0579828E+04  1.0962988E+04  2.9681266E+11 Line 10(191): nodal depth, y, M, V, p, EI
  1.1460000E+02 -3.4956926E-04 -4.6221420E+04 -7.4121504E+04  1.0564760E+04  2.9681266E+11 Line 10(192): nodal depth, y, M, V, p, EI
  1.1520000E+02 -3.3376165E-04 -8.8792666E+04 -6.7903719E+04  1.0161188E+04  2.9681266E+11 Line 10(193): nodal depth, y, M, V, p, EI
  1.1580000E+02 -3.1806175E-04 -1.2770588E+05 -6.1929195E+04  9.7538936E+03  2.9681266E+11 Line 10(194): nodal depth, y, M, V, p, EI
  1.1640000E+02 -3.0251673E-04 -1.6310770E+05 -5.6199705E+04  9.3444058E+03  2.9681266E+11 Line 10(195): nodal depth, y, M, V, p, EI
  1.1700000E+02 -2.8716955E-04 -1.9514553E+05 -5.0716134E+04  8.9341638E+03  2.9681266E+11 Line 10(196): nodal depth, y, M, V, p, EI
  1.1760000E+02 -2.7205906E-04 -2.2396706E+05 -4.5478530E+04  8.5245171E+03  2.9681266E+11 Line 10(197): nodal depth, y, M, V, p, EI
  1.1820000E+02 -2.5722021E-04 -2.4971977E+05 -4.0486157E+04  8.1167267E+03  2.9681266E+11 Line 10(198): nodal depth, y, M, V, p, EI
  1.1880000E+02 -2.4268425E-04 -2.7255045E+05 -3.5737549E+04  7.7119660E+03  2.9681266E+11 Line 10(199): nodal depth, y, M, V, p, EI
  1.1940000E+02 -2.2847885E-04 -2.9260482E+05 -3.1230562E+04  7.3113233E+03  2.9681266E+11 Line 10(200): nodal depth, y, M, V, p, EI
  1.2000000E+02 -2.1462836E-04 -3.1002712E+05 -2.6962424E+04  6.9158026E+03  2.9681266E+11 Line 10(201): nodal depth, y, M, V, p, EI
  1.2060000E+02 -2.0115389E-04 -3.2495973E+05 -2.2929786E+04  6.5263262E+03  2.9681266E+11 Line 10(202): nodal depth, y, M, V, p, EI
  1.2120000E+02 -1.8807356E-04 -3.3754287E+05 -1.9128767E+04  6.1437363E+03  2.9681266E+11 Line 10(203): nodal depth, y, M, V, p, EI
  1.2180000E+02 -1.7540263E-04 -3.4791425E+05 -1.5555007E+04  5.7687977E+03  2.9681266E+11 Line 10(204): nodal depth, y, M, V, p, EI
  1.2240000E+02 -1.6315368E-04 -3.5620887E+05 -1.2203708E+04  5.4021998E+03  2.9681266E+11 Line 10(205): nodal depth, y, M, V, p, EI
  1.2300000E+02 -1.5133678E-04 -3.6255870E+05 -9.0696799E+03  5.0445592E+03  2.9681266E+11 Line 10(206): nodal depth, y, M, V, p, EI
  1.2360000E+02 -1.3995961E-04 -3.6709249E+05 -6.1473853E+03  4.6964226E+03  2.9681266E+11 Line 10(207): nodal depth, y, M, V, p, EI
  1.2420000E+02 -1.2902769E-04 -3.6993557E+05 -3.4309779E+03  4.3582687E+03  2.9681266E+11 Line 10(208): nodal depth, y, M, V, p, EI
  1.2480000E+02 -1.1854446E-04 -3.7120966E+05 -9.1434388E+02  4.0305115E+03  2.9681266E+11 Line 10(209): nodal depth, y, M, V, p, EI
  1.2540000E+02 -1.0851146E-04 -3.7103278E+05  1.4088606E+03  3.7135033E+03  2.9681266E+11 Line 10(210): nodal depth, y, M, V, p, EI
  1.2600000E+02 -9.8928482E-05 -3.6951903E+05  3.5451725E+03  3.4075366E+03  2.9681266E+11 Line 10(211): nodal depth, y, M, V, p, EI
  1.2660000E+02 -8.9793689E-05 -3.6677857E+05  5.5012879E+03  3.1128479E+03  2.9681266E+11 Line 10(212): nodal depth, y, M, V, p, EI
  1.2720000E+02 -8.1103757E-05 -3.6291749E+05  7.2840282E+03  2.8296200E+03  2.9681266E+11 Line 10(213): nodal depth, y, M, V, p, EI
  1.2780000E+02 -7.2854003E-05 -3.5803774E+05  8.9003097E+03  2.5579850E+03  2.9681266E+11 Line 10(214): nodal depth, y, M, V, p, EI
  1.2840000E+02 -6.5038507E-05 -3.5223711E+05  1.0357113E+04  2.2980273E+03  2.9681266E+11 Line 10(215): nodal depth, y, M, V, p, EI
  1.2900000E+02 -5.7650235E-05 -3.4560920E+05  1.1661457E+04  2.0497861E+03  2.9681266E+11 Line 10(216): nodal depth, y, M, V, p, EI
  1.2960000E+02 -5.0681148E-05 -3.3824336E+05  1.2820371E+04  1.8132589E+03  2.9681266E+11 Line 10(217): nodal depth, y, M, V, p, EI
  1.3020000E+02 -4.4122312E-05 -3.3022476E+05  1.3840870E+04  1.5884032E+03  2.9681266E+11 Line 10(218): nodal depth, y, M, V, p, EI
  1.3080000E+02 -3.7964000E-05 -3.2163432E+05  1.4729933E+04  1.3751405E+03  2.9681266E+11 Line 10(219): nodal depth, y, M, V, p, EI
  1.3140000E+02 -3.2195795E-05 -3.1254884E+05  1.5494482E+04  1.1733579E+03  2.9681266E+11 Line 10(220): nodal depth, y, M, V, p, EI
  1.3200000E+02 -2.6806676E-05 -3.0304094E+05  1.6141363E+04  9.8291144E+02  2.9681266E+11 Line 10(221): nodal depth, y, M, V, p, EI
  1.3260000E+02 -2.1785110E-05 -2.9317920E+05  1.6677325E+04  8.0362852E+02  2.9681266E+11 Line 10(222): nodal depth, y, M, V, p, EI
  1.3320000E+02 -1.7119138E-05 -2.8302815E+05  1.7109007E+04  6.3531025E+02  2.9681266E+11 Line 10(223): nodal depth, y, M, V, p, EI
  1.3380000E+02 -1.2796447E-05 -2.7264839E+05  1.7442920E+04  4.7773403E+02  2.9681266E+11 Line 10(224): nodal depth, y, M, V, p, EI
  1.3440000E+02 -8.8044477E-06 -2.6209665E+05  1.7685437E+04  3.3065593E+02  2.9681266E+11 Line 10(225): nodal depth, y, M, V, p, EI
  1.3500000E+02 -5.1303415E-06 -2.5142587E+05  1.7842777E+04  1.9381290E+02  2.9681266E+11 Line 10(226): nodal depth, y, M, V, p, EI
  1.3560000E+02 -1.7611864E-06 -2.4068532E+05  1.7920999E+04  6.6925081E+01  2.9681266E+11 Line 10(227): nodal depth, y, M, V, p, EI
  1.3620000E+02  1.3160449E-06 -2.2992067E+05  1.7925986E+04 -5.0302161E+01  2.9681266E+11 Line 10(228): nodal depth, y, M, V, p, EI
  1.3680000E+02  4.1144086E-06 -2.1917413E+05  1.7863442E+04 -1.5817615E+02  2.9681266E+11 Line 10(229): nodal depth, y, M, V, p, EI
  1.3740000E+02  6.6469389E-06 -2.0848454E+05  1.7738885E+04 -2.5701497E+02  2.9681266E+11 Line 10(230): nodal depth, y, M, V, p, EI
  1.3800000E+02  8.9266012E-06 -1.9788747E+05  1.7557637E+04 -3.4714560E+02  2.9681266E+11 Line 10(231): nodal depth, y, M, V, p, EI
  1.3860000E+02  1.0966248E-05 -1.8741538E+05  1.7324822E+04 -4.2890216E+02  2.9681266E+11 Line 10(232): nodal depth, y, M, V, p, EI
  1.3920000E+02  1.2778582E-05 -1.7709768E+05  1.7045364E+04 -5.0262424E+02  2.9681266E+11 Line 10(233): nodal depth, y, M, V, p, EI
  1.3980000E+02  1.4376117E-05 -1.6696094E+05  1.6723981E+04 -5.6865528E+02  2.9681266E+11 Line 10(234): nodal depth, y, M, V, p, EI
  1.4040000E+02  1.5771146E-05 -1.5702891E+05  1.6365182E+04 -6.2734116E+02  2.9681266E+11 Line 10(235): nodal depth, y, M, V, p, EI
  1.4100000E+02  1.6975718E-05 -1.4732272E+05  1.5973271E+04 -6.7902872E+02  2.9681266E+11 Line 10(236): nodal depth, y, M, V, p, EI
  1.4160000E+02  1.8001604E-05 -1.3786098E+05  1.5552343E+04 -7.2406451E+02  2.9681266E+11 Line 10(237): nodal depth, y, M, V, p, EI
  1.4220000E+02  1.8860280E-05 -1.2865991E+05  1.5106285E+04 -7.6279355E+02  2.9681266E+11 Line 10(238): nodal depth, y, M, V, p, EI
  1.4280000E+02  1.9562906E-05 -1.1973344E+05  1.4638780E+04 -7.9555819E+02  2.9681266E+11 Line 10(239): nodal depth, y, M, V, p, EI
  1.4340000E+02  2.0120310E-05 -1.1109337E+05  1.4153303E+04 -8.2269711E+02  2.9681266E+11 Line 10(240): nodal depth, y, M, V, p, EI
  1.4400000E+02  2.0542969E-05 -1.0274948E+05  1.3653131E+04 -8.4454429E+02  2.9681266E+11 Line 10(241): nodal depth, y, M, V, p, EI
  1.4460000E+02  2.0841006E-05 -9.4709616E+04  1.3141339E+04 -8.6142823E+02  2.9681266E+11 Line 10(242): nodal depth, y, M, V, p, EI
  1.4520000E+02  2.1024170E-05 -8.6979870E+04  1.2620809E+04 -8.7367105E+02  2.9681266E+11 Line 10(243): nodal depth, y, M, V, p, EI
  1.4580000E+02  2.1101837E-05 -7.9564645E+04  1.2094232E+04 -8.8158787E+02  2.9681266E+11 Line 10(244): nodal depth, y, M, V, p, EI
  1.4640000E+02  2.1083002E-05 -7.2466792E+04  1.1564109E+04 -8.8548608E+02  2.9681266E+11 Line 10(245): nodal depth, y, M, V, p, EI
  1.4700000E+02  2.0976273E-05 -6.5687714E+04  1.1032764E+04 -8.8566484E+02  2.9681266E+11 Line 10(246): nodal depth, y, M, V, p, EI
  1.4760000E+02  2.0789872E-05 -5.9227475E+04  1.0502340E+04 -8.8241455E+02  2.9681266E+11 Line 10(247): nodal depth, y, M, V, p, EI
  1.4820000E+02  2.0531634E-05 -5.3084905E+04  9.9748110E+03 -8.7601640E+02  2.9681266E+11 Line 10(248): nodal depth, y, M, V, p, EI
  1.4880000E+02  2.0209011E-05 -4.7257702E+04  9.4519835E+03 -8.6674203E+02  2.9681266E+11 Line 10(249): nodal depth, y, M, V, p, EI
  1.4940000E+02  1.9829070E-05 -4.1742525E+04  8.9355049E+03 -8.5485323E+02  2.9681266E+11 Line 10(250): nodal depth, y, M, V, p, EI
  1.5000000E+02  1.9398499E-05 -3.6535096E+04  8.4268685E+03 -8.4060164E+02  2.9681266E+11 Line 10(251): nodal depth, y, M, V, p, EI
  1.5060000E+02  1.8923616E-05 -3.1630283E+04  7.9274194E+03 -8.2422862E+02  2.9681266E+11 Line 10(252): nodal depth, y, M, V, p, EI
  1.5120000E+02  1.8410369E-05 -2.7022192E+04  7.4383613E+03 -8.0596504E+02  2.9681266E+11 Line 10(253): nodal depth, y, M, V, p, EI
  1.5180000E+02  1.7864347E-05 -2.2704249E+04  6.9607624E+03 -7.8603127E+02  2.9681266E+11 Line 10(254): nodal depth, y, M, V, p, EI
  1.5240000E+02  1.7290787E-05 -1.8669278E+04  6.4955619E+03 -7.6463704E+02  2.9681266E+11 Line 10(255): nodal depth, y, M, V, p, EI
  1.5300000E+02  1.6694584E-05 -1.4909575E+04  6.0435763E+03 -7.4198150E+02  2.9681266E+11 Line 10(256): nodal depth, y, M, V, p, EI
  1.5360000E+02  1.6080297E-05 -1.1416986E+04  5.6055059E+03 -7.1825326E+02  2.9681266E+11 Line 10(257): nodal depth, y, M, V, p, EI
  1.5420000E+02  1.5452162E-05 -8.1829680E+03  5.1819408E+03 -6.9363039E+02  2.9681266E+11 Line 10(258): nodal depth, y, M, V, p, EI
  1.5480000E+02  1.4814103E-05 -5.1986570E+03  4.7733675E+03 -6.6828063E+02  2.9681266E+11 Line 10(259): nodal depth, y, M, V, p, EI
  1.5540000E+02  1.4169738E-05 -2.4549270E+03  4.3801749E+03 -6.4236144E+02  2.9681266E+11 Line 10(260): nodal depth, y, M, V, p, EI
  1.5600000E+02  1.3522395E-05  5.7552904E+01  4.0026604E+03 -6.1602023E+02  2.9681266E+11 Line 10(261): nodal depth, y, M, V, p, EI
  1.5660000E+02  1.2875123E-05  2.3482655E+03  3.6410360E+03 -5.8939450E+02  2.9681266E+11 Line 10(262): nodal depth, y, M, V, p, EI
  1.5720000E+02  1.2230698E-05  4.4267961E+03  3.2954340E+03 -5.6261211E+02  2.9681266E+11 Line 10(263): nodal depth, y, M, V, p, EI
  1.5780000E+02  1.1591643E-05  6.3027863E+03  2.9659129E+03 -5.3579149E+02  2.9681266E+11 Line 10(264): nodal depth, y, M, V, p, EI
  1.5840000E+02  1.0960232E-05  7.9858916E+03  2.6524629E+03 -5.0904189E+02  2.9681266E+11 Line 10(265): nodal depth, y, M, V, p, EI
  1.5900000E+02  1.0338507E-05  9.4857417E+03  2.3550112E+03 -4.8246367E+02  2.9681266E+11 Line 10(266): nodal depth, y, M, V, p, EI
  1.5960000E+02  9.7282877E-06  1.0811905E+04  2.0734275E+03 -4.5614860E+02  2.9681266E+11 Line 10(267): nodal depth, y, M, V, p, EI
  1.6020000E+02  9.1311816E-06  1.1973855E+04  1.8075289E+03 -4.3018011E+02  2.9681266E+11 Line 10(268): nodal depth, y, M, V, p, EI
  1.6080000E+02  8.5485985E-06  1.2980940E+04  1.5570848E+03 -4.0463366E+02  2.9681266E+11 Line 10(269): nodal depth, y, M, V, p, EI
  1.6140000E+02  7.9817598E-06  1.3842357E+04  1.3218216E+03 -3.7957702E+02  2.9681266E+11 Line 10(270): nodal depth, y, M, V, p, EI
  1.6200000E+02  7.4317104E-06  1.4567126E+04  1.1014273E+03 -3.5507061E+02  2.9681266E+11 Line 10(271): nodal depth, y, M, V, p, EI
  1.6260000E+02  6.8993291E-06  1.5164069E+04  8.9555578E+02 -3.3116780E+02  2.9681266E+11 Line 10(272): nodal depth, y, M, V, p, EI
  1.6320000E+02  6.3853402E-06  1.5641793E+04  7.0383085E+02 -3.0791529E+02  2.9681266E+11 Line 10(273): nodal depth, y, M, V, p, EI
  1.6380000E+02  5.8903230E-06  1.6008666E+04  5.2585023E+02 -2.8535343E+02  2.9681266E+11 Line 10(274): nodal depth, y, M, V, p, EI
  1.6440000E+02  5.4147225E-06  1.6272813E+04  3.6118926E+02 -2.6351649E+02  2.9681266E+11 Line 10(275): nodal depth, y, M, V, p, EI
  1.6500000E+02  4.9588590E-06  1.6442093E+04  2.0940438E+02 -2.4243311E+02  2.9681266E+11 Line 10(276): nodal depth, y, M, V, p, EI
  1.6560000E+02  4.5229380E-06  1.6524098E+04  7.0036493E+01 -2.2212651E+02  2.9681266E+11 Line 10(277): nodal depth, y, M, V, p, EI
  1.6620000E+02  4.1070588E-06  1.6526137E+04 -5.7385930E+01 -2.0261490E+02  2.9681266E+11 Line 10(278): nodal depth, y, M, V, p, EI
  1.6680000E+02  3.7112239E-06  1.6455235E+04 -1.7334393E+02 -1.8391176E+02  2.9681266E+11 Line 10(279): nodal depth, y, M, V, p, EI
  1.6740000E+02  3.3353473E-06  1.6318125E+04 -2.7832531E+02 -1.6602618E+02  2.9681266E+11 Line 10(280): nodal depth, y, M, V, p, EI
  1.6800000E+02  2.9792628E-06  1.6121245E+04 -3.7282211E+02 -1.4896314E+02  2.9681266E+11 Line 10(281): nodal depth, y, M, V, p, EI
  1.6860000E+02  2.6427315E-06  1.5870738E+04 -4.5715202E+02 -1.3213658E+02  2.9681266E+11 Line 10(282): nodal depth, y, M, V, p, EI
  1.6920000E+02  2.3254496E-06  1.5572662E+04 -5.3167474E+02 -1.1627248E+02  2.9681266E+11 Line 10(283): nodal depth, y, M, V, p, EI
  1.6980000E+02  2.0270556E-06  1.5232728E+04 -5.9696232E+02 -1.0135278E+02  2.9681266E+11 Line 10(284): nodal depth, y, M, V, p, EI
  1.7040000E+02  1.7471372E-06  1.4856307E+04 -6.5357521E+02 -8.7356858E+01  2.9681266E+11 Line 10(285): nodal depth, y, M, V, p, EI
  1.7100000E+02  1.4852377E-06  1.4448438E+04 -7.0206083E+02 -7.4261886E+01  2.9681266E+11 Line 10(286): nodal depth, y, M, V, p, EI
  1.7160000E+02  1.2408626E-06  1.4013834E+04 -7.4295233E+02 -6.2043129E+01  2.9681266E+11 Line 10(287): nodal depth, y, M, V, p, EI
  1.7220000E+02  1.0134846E-06  1.3556895E+04 -7.7676754E+02 -5.0674232E+01  2.9681266E+11 Line 10(288): nodal depth, y, M, V, p, EI
  1.7280000E+02  8.0254968E-07  1.3081713E+04 -8.0400806E+02 -4.0127484E+01  2.9681266E+11 Line 10(289): nodal depth, y, M, V, p, EI
  1.7340000E+02  6.0748134E-07  1.2592086E+04 -8.2515852E+02 -3.0374067E+01  2.9681266E+11 Line 10(290): nodal depth, y, M, V, p, EI
  1.7400000E+02  4.2768577E-07  1.2091523E+04 -8.4068603E+02 -2.1384289E+01  2.9681266E+11 Line 10(291): nodal depth, y, M, V, p, EI
  1.7460000E+02  2.6255585E-07  1.1583262E+04 -8.5103965E+02 -1.3127792E+01  2.9681266E+11 Line 10(292): nodal depth, y, M, V, p, EI
  1.7520000E+02  1.1147510E-07  1.1070276E+04 -8.5665012E+02 -5.5737550E+00  2.9681266E+11 Line 10(293): nodal depth, y, M, V, p, EI
  1.7580000E+02 -2.6178661E-08  1.0555282E+04 -8.5792956E+02  1.3089331E+00  2.9681266E+11 Line 10(294): nodal depth, y, M, V, p, EI
  1.7640000E+02 -1.5103007E-07  1.0040760E+04 -8.5527143E+02  7.5515033E+00  2.9681266E+11 Line 10(295): nodal depth, y, M, V, p, EI
  1.7700000E+02 -2.6370317E-07  9.5289565E+03 -8.4905044E+02  1.3185158E+01  2.9681266E+11 Line 10(296): nodal depth, y, M, V, p, EI
  1.7760000E+02 -3.6481873E-07  9.0218996E+03 -8.3962261E+02  1.8240937E+01  2.9681266E+11 Line 10(297): nodal depth, y, M, V, p, EI
  1.7820000E+02 -4.5499176E-07  8.5214094E+03 -8.2732545E+02  2.2749588E+01  2.9681266E+11 Line 10(298): nodal depth, y, M, V, p, EI
  1.7880000E+02 -5.3482928E-07  8.0291090E+03 -8.1247813E+02  2.6741464E+01  2.9681266E+11 Line 10(299): nodal depth, y, M, V, p, EI
  1.7940000E+02 -6.0492841E-07  7.5464356E+03 -7.9538177E+02  3.0246421E+01  2.9681266E+11 Line 10(300): nodal depth, y, M, V, p, EI
  1.8000000E+02 -6.6587457E-07  7.0746509E+03 -7.7631972E+02  3.3293728E+01  2.9681266E+11 Line 10(301): nodal depth, y, M, V, p, EI
  1.8060000E+02 -7.1823998E-07  6.6148519E+03 -7.5555801E+02  3.5911999E+01  2.9681266E+11 Line 10(302): nodal depth, y, M, V, p, EI
  1.8120000E+02 -7.6258233E-07  6.1679813E+03 -7.3334567E+02  3.8129117E+01  2.9681266E+11 Line 10(303): nodal depth, y, M, V, p, EI
  1.8180000E+02 -7.9944362E-07  5.7348371E+03 -7.0991528E+02  3.9972181E+01  2.9681266E+11 Line 10(304): nodal depth, y, M, V, p, EI
  1.8240000E+02 -8.2934921E-07  5.3160830E+03 -6.8548339E+02  4.1467460E+01  2.9681266E+11 Line 10(305): nodal depth, y, M, V, p, EI
  1.8300000E+02 -8.5280699E-07  4.9122571E+03 -6.6025105E+02  4.2640349E+01  2.9681266E+11 Line 10(306): nodal depth, y, M, V, p, EI
  1.8360000E+02 -8.7030676E-07  4.5237817E+03 -6.3440434E+02  4.3515338E+01  2.9681266E+11 Line 10(307): nodal depth, y, M, V, p, EI
  1.8420000E+02 -8.8231970E-07  4.1509719E+03 -6.0811494E+02  4.4115985E+01  2.9681266E+11 Line 10(308): nodal depth, y, M, V, p, EI
  1.8480000E+02 -8.8929798E-07  3.7940438E+03 -5.8154068E+02  4.4464899E+01  2.9681266E+11 Line 10(309): nodal depth, y, M, V, p, EI
  1.8540000E+02 -8.9167452E-07  3.4531230E+03 -5.5482609E+02  4.4583726E+01  2.9681266E+11 Line 10(310): nodal depth, y, M, V, p, EI
  1.8600000E+02 -8.8986281E-07  3.1282525E+03 -5.2810303E+02  4.4493140E+01  2.9681266E+11 Line 10(311): nodal depth, y, M, V, p, EI
  1.8660000E+02 -8.8425689E-07  2.8193994E+03 -5.0149124E+02  4.4212844E+01  2.9681266E+11 Line 10(312): nodal depth, y, M, V, p, EI
  1.8720000E+02 -8.7523135E-07  2.5264630E+03 -4.7509891E+02  4.3761568E+01  2.9681266E+11 Line 10(313): nodal depth, y, M, V, p, EI
  1.8780000E+02 -8.6314151E-07  2.2492807E+03 -4.4902332E+02  4.3157075E+01  2.9681266E+11 Line 10(314): nodal depth, y, M, V, p, EI
  1.8840000E+02 -8.4832354E-07  1.9876350E+03 -4.2335134E+02  4.2416177E+01  2.9681266E+11 Line 10(315): nodal depth, y, M, V, p, EI
  1.8900000E+02 -8.3109480E-07  1.7412591E+03 -3.9816007E+02  4.1554740E+01  2.9681266E+11 Line 10(316): nodal depth, y, M, V, p, EI
  1.8960000E+02 -8.1175411E-07  1.5098429E+03 -3.7351733E+02  4.0587705E+01  2.9681266E+11 Line 10(317): nodal depth, y, M, V, p, EI
  1.9020000E+02 -7.9058215E-07  1.2930383E+03 -3.4948229E+02  3.9529107E+01  2.9681266E+11 Line 10(318): nodal depth, y, M, V, p, EI
  1.9080000E+02 -7.6784188E-07  1.0904642E+03 -3.2610593E+02  3.8392094E+01  2.9681266E+11 Line 10(319): nodal depth, y, M, V, p, EI
  1.9140000E+02 -7.4377900E-07  9.0171118E+02 -3.0343162E+02  3.7188950E+01  2.9681266E+11 Line 10(320): nodal depth, y, M, V, p, EI
  1.9200000E+02 -7.1862245E-07  7.2634622E+02 -2.8149560E+02  3.5931123E+01  2.9681266E+11 Line 10(321): nodal depth, y, M, V, p, EI
  1.9260000E+02 -6.9258493E-07  5.6391647E+02 -2.6032748E+02  3.4629246E+01  2.9681266E+11 Line 10(322): nodal depth, y, M, V, p, EI
  1.9320000E+02 -6.6586343E-07  4.1395324E+02 -2.3995076E+02  3.3293172E+01  2.9681266E+11 Line 10(323): nodal depth, y, M, V, p, EI
  1.9380000E+02 -6.3863986E-07  2.7597556E+02 -2.2038321E+02  3.1931993E+01  2.9681266E+11 Line 10(324): nodal depth, y, M, V, p, EI
  1.9440000E+02 -6.1108157E-07  1.4949339E+02 -2.0163739E+02  3.0554078E+01  2.9681266E+11 Line 10(325): nodal depth, y, M, V, p, EI
  1.9500000E+02 -5.8334195E-07  3.4010690E+01 -1.8372104E+02  2.9167098E+01  2.9681266E+11 Line 10(326): nodal depth, y, M, V, p, EI
  1.9560000E+02 -5.5556108E-07 -7.0971854E+01 -1.6663749E+02  2.7778054E+01  2.9681266E+11 Line 10(327): nodal depth, y, M, V, p, EI
  1.9620000E+02 -5.2786630E-07 -1.6595430E+02 -1.5038608E+02  2.6393315E+01  2.9681266E+11 Line 10(328): nodal depth, y, M, V, p, EI
  1.9680000E+02 -5.0037280E-07 -2.5143515E+02 -1.3496249E+02  2.5018640E+01  2.9681266E+11 Line 10(329): nodal depth, y, M, V, p, EI
  1.9740000E+02 -4.7318426E-07 -3.2790929E+02 -1.2035914E+02  2.3659213E+01  2.9681266E+11 Line 10(330): nodal depth, y, M, V, p, EI
  1.9800000E+02 -4.4639343E-07 -3.9586611E+02 -1.0656547E+02  2.2319672E+01  2.9681266E+11 Line 10(331): nodal depth, y, M, V, p, EI
  1.9860000E+02 -4.2008275E-07 -4.5578786E+02 -9.3568329E+01  2.1004138E+01  2.9681266E+11 Line 10(332): nodal depth, y, M, V, p, EI
  1.9920000E+02 -3.9432489E-07 -5.0814811E+02 -8.1352214E+01  1.9716244E+01  2.9681266E+11 Line 10(333): nodal depth, y, M, V, p, EI
  1.9980000E+02 -3.6918335E-07 -5.5341051E+02 -6.9899591E+01  1.8459167E+01  2.9681266E+11 Line 10(334): nodal depth, y, M, V, p, EI
  2.0040000E+02 -3.4471304E-07 -5.9202762E+02 -5.9191145E+01  1.7235652E+01  2.9681266E+11 Line 10(335): nodal depth, y, M, V, p, EI
  2.0100000E+02 -3.2096078E-07 -6.2443989E+02 -4.9206038E+01  1.6048039E+01  2.9681266E+11 Line 10(336): nodal depth, y, M, V, p, EI
  2.0160000E+02 -2.9796591E-07 -6.5107486E+02 -3.9922137E+01  1.4898295E+01  2.9681266E+11 Line 10(337): nodal depth, y, M, V, p, EI
  2.0220000E+02 -2.7576071E-07 -6.7234645E+02 -3.1316238E+01  1.3788035E+01  2.9681266E+11 Line 10(338): nodal depth, y, M, V, p, EI
  2.0280000E+02 -2.5437099E-07 -6.8865435E+02 -2.3364263E+01  1.2718550E+01  2.9681266E+11 Line 10(339): nodal depth, y, M, V, p, EI
  2.0340000E+02 -2.3381653E-07 -7.0038357E+02 -1.6041450E+01  1.1690827E+01  2.9681266E+11 Line 10(340): nodal depth, y, M, V, p, EI
  2.0400000E+02 -2.1411156E-07 -7.0790409E+02 -9.3225285E+00  1.0705578E+01  2.9681266E+11 Line 10(341): nodal depth, y, M, V, p, EI
  2.0460000E+02 -1.9526519E-07 -7.1157060E+02 -3.1818771E+00  9.7632597E+00  2.9681266E+11 Line 10(342): nodal depth, y, M, V, p, EI
  2.0520000E+02 -1.7728188E-07 -7.1172234E+02  2.4063290E+00  8.8640942E+00  2.9681266E+11 Line 10(343): nodal depth, y, M, V, p, EI
  2.0580000E+02 -1.6016181E-07 -7.0868301E+02  7.4679845E+00  8.0080905E+00  2.9681266E+11 Line 10(344): nodal depth, y, M, V, p, EI
  2.0640000E+02 -1.4390129E-07 -7.0276076E+02  1.2028931E+01  7.1950645E+00  2.9681266E+11 Line 10(345): nodal depth, y, M, V, p, EI
  2.0700000E+02 -1.2849314E-07 -6.9424829E+02  1.6114847E+01  6.4246569E+00  2.9681266E+11 Line 10(346): nodal depth, y, M, V, p, EI
  2.0760000E+02 -1.1392703E-07 -6.8342294E+02  1.9751150E+01  5.6963515E+00  2.9681266E+11 Line 10(347): nodal depth, y, M, V, p, EI
  2.0820000E+02 -1.0018984E-07 -6.7054691E+02  2.2962903E+01  5.0094918E+00  2.9681266E+11 Line 10(348): nodal depth, y, M, V, p, EI
  2.0880000E+02 -8.7265939E-08 -6.5586746E+02  2.5774739E+01  4.3632970E+00  2.9681266E+11 Line 10(349): nodal depth, y, M, V, p, EI
  2.0940000E+02 -7.5137536E-08 -6.3961722E+02  2.8210792E+01  3.7568768E+00  2.9681266E+11 Line 10(350): nodal depth, y, M, V, p, EI
  2.1000000E+02 -6.3784915E-08 -6.2201451E+02  3.0294628E+01  3.1892457E+00  2.9681266E+11 Line 10(351): nodal depth, y, M, V, p, EI
  2.1060000E+02 -5.3186727E-08 -6.0326367E+02  3.2049203E+01  2.6593363E+00  2.9681266E+11 Line 10(352): nodal depth, y, M, V, p, EI
  2.1120000E+02 -4.3320229E-08 -5.8355547E+02  3.3496807E+01  2.1660114E+00  2.9681266E+11 Line 10(353): nodal depth, y, M, V, p, EI
  2.1180000E+02 -3.4161518E-08 -5.6306750E+02  3.4659034E+01  1.7080759E+00  2.9681266E+11 Line 10(354): nodal depth, y, M, V, p, EI
  2.1240000E+02 -2.5685743E-08 -5.4196463E+02  3.5556742E+01  1.2842872E+00  2.9681266E+11 Line 10(355): nodal depth, y, M, V, p, EI
  2.1300000E+02 -1.7867310E-08 -5.2039941E+02  3.6210038E+01  8.9336550E-01  2.9681266E+11 Line 10(356): nodal depth, y, M, V, p, EI
  2.1360000E+02 -1.0680062E-08 -4.9851258E+02  3.6638249E+01  5.3400312E-01  2.9681266E+11 Line 10(357): nodal depth, y, M, V, p, EI
  2.1420000E+02 -4.0974537E-09 -4.7643351E+02  3.6859912E+01  2.0487269E-01  2.9681266E+11 Line 10(358): nodal depth, y, M, V, p, EI
  2.1480000E+02  1.9072953E-09 -4.5428069E+02  3.6892764E+01 -9.5364763E-02  2.9681266E+11 Line 10(359): nodal depth, y, M, V, p, EI
  2.1540000E+02  7.3610534E-09 -4.3216219E+02  3.6753739E+01 -3.6805267E-01  2.9681266E+11 Line 10(360): nodal depth, y, M, V, p, EI
  2.1600000E+02  1.2290648E-08 -4.1017620E+02  3.6458963E+01 -6.1453240E-01  2.9681266E+11 Line 10(361): nodal depth, y, M, V, p, EI
  2.1660000E+02  1.6722745E-08 -3.8841144E+02  3.6023762E+01 -8.3613727E-01  2.9681266E+11 Line 10(362): nodal depth, y, M, V, p, EI
  2.1720000E+02  2.0683744E-08 -3.6694768E+02  3.5462665E+01 -1.0341872E+00  2.9681266E+11 Line 10(363): nodal depth, y, M, V, p, EI
  2.1780000E+02  2.4199677E-08 -3.4585624E+02  3.4789414E+01 -1.2099838E+00  2.9681266E+11 Line 10(364): nodal depth, y, M, V, p, EI
  2.1840000E+02  2.7296125E-08 -3.2520039E+02  3.4016977E+01 -1.3648063E+00  2.9681266E+11 Line 10(365): nodal depth, y, M, V, p, EI
  2.1900000E+02  2.9998143E-08 -3.0503587E+02  3.3157563E+01 -1.4999071E+00  2.9681266E+11 Line 10(366): nodal depth, y, M, V, p, EI
  2.1960000E+02  3.2330186E-08 -2.8541131E+02  3.2222638E+01 -1.6165093E+00  2.9681266E+11 Line 10(367): nodal depth, y, M, V, p, EI
  2.2020000E+02  3.4316058E-08 -2.6636870E+02  3.1222944E+01 -1.7158029E+00  2.9681266E+11 Line 10(368): nodal depth, y, M, V, p, EI
  2.2080000E+02  3.5978855E-08 -2.4794378E+02  3.0168520E+01 -1.7989428E+00  2.9681266E+11 Line 10(369): nodal depth, y, M, V, p, EI
  2.2140000E+02  3.7340925E-08 -2.3016648E+02  2.9068724E+01 -1.8670463E+00  2.9681266E+11 Line 10(370): nodal depth, y, M, V, p, EI
  2.2200000E+02  3.8423829E-08 -2.1306131E+02  2.7932252E+01 -1.9211914E+00  2.9681266E+11 Line 10(371): nodal depth, y, M, V, p, EI
  2.2260000E+02  3.9248313E-08 -1.9664778E+02  2.6767170E+01 -1.9624157E+00  2.9681266E+11 Line 10(372): nodal depth, y, M, V, p, EI
  2.2320000E+02  3.9834287E-08 -1.8094071E+02  2.5580931E+01 -1.9917143E+00  2.9681266E+11 Line 10(373): nodal depth, y, M, V, p, EI
  2.2380000E+02  4.0200799E-08 -1.6595066E+02  2.4380405E+01 -2.0100400E+00  2.9681266E+11 Line 10(374): nodal depth, y, M, V, p, EI
  2.2440000E+02  4.0366033E-08 -1.5168422E+02  2.3171902E+01 -2.0183016E+00  2.9681266E+11 Line 10(375): nodal depth, y, M, V, p, EI
  2.2500000E+02  4.0347291E-08 -1.3814438E+02  2.1961202E+01 -2.0173645E+00  2.9681266E+11 Line 10(376): nodal depth, y, M, V, p, EI
  2.2560000E+02  4.0160995E-08 -1.2533078E+02  2.0753578E+01 -2.0080497E+00  2.9681266E+11 Line 10(377): nodal depth, y, M, V, p, EI
  2.2620000E+02  3.9822687E-08 -1.1324008E+02  1.9553823E+01 -1.9911344E+00  2.9681266E+11 Line 10(378): nodal depth, y, M, V, p, EI
  2.2680000E+02  3.9347032E-08 -1.0186619E+02  1.8366277E+01 -1.9673516E+00  2.9681266E+11 Line 10(379): nodal depth, y, M, V, p, EI
  2.2740000E+02  3.8747825E-08 -9.1200549E+01  1.7194854E+01 -1.9373913E+00  2.9681266E+11 Line 10(380): nodal depth, y, M, V, p, EI
  2.2800000E+02  3.8038002E-08 -8.1232367E+01  1.6043067E+01 -1.9019001E+00  2.9681266E+11 Line 10(381): nodal depth, y, M, V, p, EI
  2.2860000E+02  3.7229654E-08 -7.1948869E+01  1.4914052E+01 -1.8614827E+00  2.9681266E+11 Line 10(382): nodal depth, y, M, V, p, EI
  2.2920000E+02  3.6334039E-08 -6.3335504E+01  1.3810597E+01 -1.8167020E+00  2.9681266E+11 Line 10(383): nodal depth, y, M, V, p, EI
  2.2980000E+02  3.5361606E-08 -5.5376153E+01  1.2735162E+01 -1.7680803E+00  2.9681266E+11 Line 10(384): nodal depth, y, M, V, p, EI
  2.3040000E+02  3.4322008E-08 -4.8053310E+01  1.1689908E+01 -1.7161004E+00  2.9681266E+11 Line 10(385): nodal depth, y, M, V, p, EI
  2.3100000E+02  3.3224126E-08 -4.1348263E+01  1.0676716E+01 -1.6612063E+00  2.9681266E+11 Line 10(386): nodal depth, y, M, V, p, EI
  2.3160000E+02  3.2076094E-08 -3.5241251E+01  9.6972125E+00 -1.6038047E+00  2.9681266E+11 Line 10(387): nodal depth, y, M, V, p, EI
  2.3220000E+02  3.0885319E-08 -2.9711608E+01  8.7527913E+00 -1.5442659E+00  2.9681266E+11 Line 10(388): nodal depth, y, M, V, p, EI
  2.3280000E+02  2.9658506E-08 -2.4737901E+01  7.8446339E+00 -1.4829253E+00  2.9681266E+11 Line 10(389): nodal depth, y, M, V, p, EI
  2.3340000E+02  2.8401689E-08 -2.0298048E+01  6.9737310E+00 -1.4200845E+00  2.9681266E+11 Line 10(390): nodal depth, y, M, V, p, EI
  2.3400000E+02  2.7120253E-08 -1.6369424E+01  6.1409019E+00 -1.3560127E+00  2.9681266E+11 Line 10(391): nodal depth, y, M, V, p, EI
  2.3460000E+02  2.5818963E-08 -1.2928965E+01  5.3468136E+00 -1.2909481E+00  2.9681266E+11 Line 10(392): nodal depth, y, M, V, p, EI
  2.3520000E+02  2.4501991E-08 -9.9532478E+00  4.5919993E+00 -1.2250996E+00  2.9681266E+11 Line 10(393): nodal depth, y, M, V, p, EI
  2.3580000E+02  2.3172947E-08 -7.4185661E+00  3.8768752E+00 -1.1586474E+00  2.9681266E+11 Line 10(394): nodal depth, y, M, V, p, EI
  2.3640000E+02  2.1834906E-08 -5.3009975E+00  3.2017574E+00 -1.0917453E+00  2.9681266E+11 Line 10(395): nodal depth, y, M, V, p, EI
  2.3700000E+02  2.0490435E-08 -3.5764572E+00  2.5668773E+00 -1.0245217E+00  2.9681266E+11 Line 10(396): nodal depth, y, M, V, p, EI
  2.3760000E+02  1.9141626E-08 -2.2207447E+00  1.9723964E+00 -9.5708128E-01  2.9681266E+11 Line 10(397): nodal depth, y, M, V, p, EI
  2.3820000E+02  1.7790123E-08 -1.2095815E+00  1.4184202E+00 -8.8950615E-01  2.9681266E+11 Line 10(398): nodal depth, y, M, V, p, EI
  2.3880000E+02  1.6437153E-08 -5.1864050E-01  9.0501104E-01 -8.2185767E-01  2.9681266E+11 Line 10(399): nodal depth, y, M, V, p, EI
  2.3940000E+02  1.5083555E-08 -1.2356826E-01  4.3220042E-01 -7.5417774E-01  2.9681266E+11 Line 10(400): nodal depth, y, M, V, p, EI
  2.4000000E+02  1.3729806E-08  0.0000000E+00  0.0000000E+00 -6.8649031E-01  2.9681266E+11 Line 10(401): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  5.0000000E+04  2.9368551E-02  3.0752178E+06 -1.1886265E+05 -5.4194523E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  1.5000000E+05  1.1373840E-01  9.4898507E+06 -3.4105911E+05 -1.9150836E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
