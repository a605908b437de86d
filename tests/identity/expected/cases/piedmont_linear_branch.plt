    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    1                                                                           Line 6 : number of output p-y curves
  1.2000000E+02   17                                                            Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for Piedmont residual soil
  2.4000000E-02  1.2672000E+02                                                  Line 8(2): y, p, for Piedmont residual soil
  8.6571429E-02  3.3028616E+02                                                  Line 8(3): y, p, for Piedmont residual soil
  1.4914286E-01  4.7638174E+02                                                  Line 8(4): y, p, for Piedmont residual soil
  2.1171429E-01  5.9155632E+02                                                  Line 8(5): y, p, for Piedmont residual soil
  2.7428571E-01  6.8529748E+02                                                  Line 8(6): y, p, for Piedmont residual soil
  3.3685714E-01  7.6259631E+02                                                  Line 8(7): y, p, for Piedmont residual soil
  3.9942857E-01  8.2654715E+02                                                  Line 8(8): y, p, for Piedmont residual soil
  4.6200000E-01  8.7926004E+02                                                  Line 8(9): y, p, for Piedmont residual soil
  5.2457143E-01  9.2226716E+02                                                  Line 8(10): y, p, for Piedmont residual soil
  5.8714286E-01  9.5673215E+02                                                  Line 8(11): y, p, for Piedmont residual soil
  6.4971429E-01  9.8356903E+02                                                  Line 8(12): y, p, for Piedmont residual soil
  7.1228571E-01  1.0035148E+03                                                  Line 8(13): y, p, for Piedmont residual soil
  7.7485714E-01  1.0171765E+03                                                  Line 8(14): y, p, for Piedmont residual soil
  8.3742857E-01  1.0250628E+03                                                  Line 8(15): y, p, for Piedmont residual soil
  9.0000000E-01  1.0279562E+03                                                  Line 8(16): y, p, for Piedmont residual soil
  9.4500000E-01  1.0279562E+03                                                  Line 8(17): y, p, for Piedmont residual soil
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  8.7420423E-03  7.4217353E-09  2.0000000E+03 -4.6157983E+01  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  8.0157155E-03  1.3203585E+04  1.6814685E+03 -4.2322978E+01  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  7.2986472E-03  2.4213147E+04  1.3903731E+03 -3.8536857E+01  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  6.5985573E-03  3.3224958E+04  1.1262151E+03 -3.4840383E+01  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  5.9217649E-03  4.0430644E+04  8.8822878E+02 -3.1266919E+01  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  5.2733228E-03  4.6015453E+04  6.7543256E+02 -2.7843145E+01  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  4.6571471E-03  5.0156873E+04  4.8667418E+02 -2.4589736E+01  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  4.0761416E-03  5.3023561E+04  3.2067183E+02 -2.1522028E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  3.5323167E-03  5.4774547E+04  1.7605026E+02 -1.8650632E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  3.0269000E-03  5.5558685E+04  5.1372666E+01 -1.5982032E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  2.5604414E-03  5.5514314E+04 -5.4831519E+01 -1.3519131E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  2.1329099E-03  5.4769111E+04 -1.4404274E+02 -1.1261764E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.7437828E-03  5.3440098E+04 -2.1773092E+02 -9.2071732E+00  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  1.3921283E-03  5.1633786E+04 -2.7733831E+02 -7.3504373E+00  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  1.0766797E-03  4.9446426E+04 -3.2426541E+02 -5.6848688E+00  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  7.9590328E-04  4.6964364E+04 -3.5985947E+02 -4.2023693E+00  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  5.4805860E-04  4.4264450E+04 -3.8540550E+02 -2.8937494E+00  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  3.3125244E-04  4.1414524E+04 -4.0211944E+02 -1.7490129E+00  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  1.4348643E-04  3.8473930E+04 -4.1114328E+02 -7.5760835E-01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02 -1.7301407E-05  3.5494061E+04 -4.1354181E+02  9.1351429E-02  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02 -1.5320057E-04  3.2518928E+04 -4.1030090E+02  8.0889902E-01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02 -2.6629725E-04  2.9585728E+04 -4.0232709E+02  1.4060495E+00  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02 -3.5864821E-04  2.6725418E+04 -3.9044813E+02  1.8936625E+00  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02 -4.3225913E-04  2.3963275E+04 -3.7541456E+02  2.2823282E+00  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02 -4.8906685E-04  2.1319448E+04 -3.5790200E+02  2.5822729E+00  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02 -5.3092522E-04  1.8809486E+04 -3.3851399E+02  2.8032852E+00  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02 -5.5959426E-04  1.6444847E+04 -3.1778539E+02  2.9546577E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02 -5.7673206E-04  1.4233377E+04 -2.9618610E+02  3.0451453E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -5.8388932E-04  1.2179767E+04 -2.7412501E+02  3.0829356E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -5.8250604E-04  1.0285977E+04 -2.5195417E+02  3.0756319E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -5.7391017E-04  8.5516269E+03 -2.2997301E+02  3.0302457E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -5.5931785E-04  6.9743653E+03 -2.0843261E+02  2.9531982E+00  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -5.3983505E-04  5.5501974E+03 -1.8753991E+02  2.8503291E+00  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -5.1646042E-04  4.2737905E+03 -1.6746185E+02  2.7269110E+00  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -4.9008897E-04  3.1387468E+03 -1.4832936E+02  2.5876698E+00  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -4.6151662E-04  2.1378478E+03 -1.3024124E+02  2.4368077E+00  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -4.3144519E-04  1.2632730E+03 -1.1326782E+02  2.2780306E+00  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -4.0048795E-04  5.0679121E+02 -9.7454434E+01  2.1145764E+00  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -3.6917534E-04 -1.4007090E+02 -8.2824674E+01  1.9492458E+00  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -3.3796095E-04 -6.8588410E+02 -6.9383428E+01  1.7844338E+00  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -3.0722750E-04 -1.1391923E+03 -5.7119686E+01  1.6221612E+00  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -2.7729287E-04 -1.5084076E+03 -4.6009123E+01  1.4641064E+00  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -2.4841594E-04 -1.8017236E+03 -3.6016449E+01  1.3116362E+00  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -2.2080239E-04 -2.0270444E+03 -2.7097547E+01  1.1658366E+00  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -1.9461022E-04 -2.1919283E+03 -1.9201384E+01  1.0275420E+00  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -1.6995505E-04 -2.3035444E+03 -1.2271728E+01  8.9736265E-01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -1.4691513E-04 -2.3686412E+03 -6.2486593E+00  7.7571189E-01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.2553612E-04 -2.3935251E+03 -1.0699058E+00  6.6283073E-01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -1.0583547E-04 -2.3840478E+03  3.3280054E+00  5.5881128E-01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -8.7806528E-05 -2.3456018E+03  7.0087525E+00  4.6361847E-01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -7.1422338E-05 -2.2831218E+03  1.0035375E+01  3.7710994E-01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -5.6639087E-05 -2.2010924E+03  1.2469566E+01  2.9905438E-01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -4.3399258E-05 -2.1035600E+03  1.4371095E+01  2.2914808E-01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -3.1634458E-05 -1.9941486E+03  1.5797336E+01  1.6702994E-01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -2.1267970E-05 -1.8760784E+03  1.6802905E+01  1.1229488E-01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.2216999E-05 -1.7521868E+03  1.7439388E+01  6.4505756E-02  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -4.3946742E-06 -1.6249512E+03  1.7755142E+01  2.3203880E-02  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02  2.2882242E-06 -1.4965127E+03  1.7795182E+01 -1.2081824E-02  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02  7.9217580E-06 -1.3687006E+03  1.7601110E+01 -4.1826882E-02  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02  1.2595550E-05 -1.2430567E+03  1.7211118E+01 -6.6504502E-02  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02  1.6397702E-05 -1.1208605E+03  1.6660014E+01 -8.6579865E-02  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02  1.9413899E-05 -1.0031525E+03  1.5979307E+01 -1.0250539E-01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02  2.1726679E-05 -8.9075848E+02  1.5197307E+01 -1.1471686E-01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02  2.3414853E-05 -7.8431133E+02  1.4339257E+01 -1.2363042E-01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02  2.4553062E-05 -6.8427318E+02  1.3427482E+01 -1.2964017E-01  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02  2.5211455E-05 -5.9095558E+02  1.2481558E+01 -1.3311648E-01  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02  2.5455466E-05 -5.0453874E+02  1.1518482E+01 -1.3440486E-01  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02  2.5345691E-05 -4.2508945E+02  1.0552853E+01 -1.3382525E-01  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02  2.4937840E-05 -3.5257766E+02  9.5970639E+00 -1.3167180E-01  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02  2.4282759E-05 -2.8689173E+02  8.6614788E+00 -1.2821297E-01  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02  2.3426508E-05 -2.2785236E+02  7.7546210E+00 -1.2369196E-01  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02  2.2410486E-05 -1.7522519E+02  6.8833514E+00 -1.1832737E-01  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02  2.1271594E-05 -1.2873210E+02  6.0530424E+00 -1.1231402E-01  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02  2.0042435E-05 -8.8061375E+01  5.2677454E+00 -1.0582406E-01  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02  1.8751526E-05 -5.2876568E+01  4.5303497E+00 -9.9008058E-02  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02  1.7423540E-05 -2.2824339E+01  3.8427341E+00 -9.1996292E-02  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02  1.6079549E-05  2.4588023E+00  3.2059074E+00 -8.4900021E-02  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02  1.4737283E-05  2.3340727E+01  2.6201410E+00 -7.7812854E-02  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02  1.3411383E-05  4.0188833E+01  2.0850912E+00 -7.0812103E-02  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02  1.2113664E-05  5.3366039E+01  1.5999111E+00 -6.3960146E-02  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02  1.0853365E-05  6.3227552E+01  1.1633538E+00 -5.7305769E-02  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02  9.6374025E-06  7.0118333E+01  7.7386525E-01 -5.0885485E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  8.4706070E-06  7.4371211E+01  4.2966820E-01 -4.4724805E-02  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  7.3559610E-06  7.6305556E+01  1.2883680E-01 -3.8839474E-02  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  6.2948211E-06  7.6226461E+01 -1.3063727E-01 -3.3236655E-02  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  5.2871316E-06  7.4424379E+01 -3.5078702E-01 -2.7916055E-02  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  4.3316290E-06  7.1175128E+01 -5.3362043E-01 -2.2871001E-02  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  3.4260349E-06  6.6740245E+01 -6.8107810E-01 -1.8089464E-02  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  2.5672395E-06  6.1367603E+01 -7.9499827E-01 -1.3555025E-02  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  1.7514755E-06  5.5292270E+01 -8.7708840E-01 -9.2477907E-03  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  9.7448280E-07  4.8737531E+01 -9.2890342E-01 -5.1452692E-03  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  2.3166516E-07  4.1916061E+01 -9.5182988E-01 -1.2231921E-03  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02 -4.8176065E-07  3.5031180E+01 -9.4707606E-01  2.5436962E-03  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02 -1.1706224E-06  2.8278165E+01 -9.1566757E-01  6.1808861E-03  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02 -1.8396552E-06  2.1845567E+01 -8.5844821E-01  9.7133796E-03  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02 -2.4933699E-06  1.5916511E+01 -7.7608607E-01  1.3164993E-02  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02 -3.1359237E-06  1.0669928E+01 -6.6908446E-01  1.6557677E-02  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02 -3.7709957E-06  6.2816948E+00 -5.3779773E-01  1.9910857E-02  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02 -4.4016630E-06  2.9256406E+00 -3.8245183E-01  2.3240781E-02  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02 -5.0302788E-06  7.7438841E-01 -2.0316949E-01  2.6559872E-02  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02 -5.6583516E-06  0.0000000E+00  0.0000000E+00  2.9876096E-02  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  2.0000000E+03  8.7420423E-03  5.5558685E+04  2.0000000E+03 -1.0087872E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
